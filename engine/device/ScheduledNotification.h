/*
 * Plain data for one notice, with its due moment as an absolute time.
 */
#pragma once

#include <string>

#include "engine/core/DateTime.h"

namespace engine {

class ScheduledNotification {
public:
    std::string identifier;
    std::string title;
    std::string text;
    std::string channelId;
    DateTime fireTime; // UTC

    // Compares every field, fire time included.
    friend bool operator==(const ScheduledNotification&, const ScheduledNotification&) = default;
};

} // namespace engine
