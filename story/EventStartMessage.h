#pragma once

#include <string>

namespace Korvane::Scripts::Scenes::Store {

// Sent just before a talk event starts.
struct EventStartMessage {
    std::string EventId;
};

} // namespace Korvane::Scripts::Scenes::Store
