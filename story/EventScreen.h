#pragma once

#include <string>
#include <unordered_set>

#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::Common::Event {

// The one way the game plays a talk event: framed by a start and an end message, it hands back
// the flags the event set.
//
// No talk-event player is wired in yet, so every event ends at once: it sets no flag of its own.
class EventScreen : public CustomMonoBehaviour {
public:
    using FlagSet = std::unordered_set<std::string>;

    EventScreen() = default;
    EventScreen(const EventScreen&) = default;

    static engine::Task<FlagSet> PlayAsync(std::string eventId, engine::CancellationToken token);
    // The event's flags start from `presetFlags`.
    static engine::Task<FlagSet> PlayAsync(std::string eventId, FlagSet presetFlags, engine::CancellationToken token);
};

} // namespace Korvane::Scripts::Scenes::Common::Event
