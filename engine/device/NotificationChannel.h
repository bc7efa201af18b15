/*
 * Plain text fields describing one channel, as passed to RegisterChannel.
 */
#pragma once

#include <string>

namespace engine {

class NotificationChannel {
public:
    std::string id;
    std::string name;
    std::string description;
};

} // namespace engine
