#pragma once

#include <string>

namespace Korvane::Scripts::Scenes::Store {

// Sent once a talk event has ended; not sent when the event failed or was cancelled.
struct EventEndMessage {
    std::string EventId;
};

} // namespace Korvane::Scripts::Scenes::Store
