#include "story/EventScreen.h"

#include <utility>

#include "foundation/MessageSystem.h"
#include "story/EventEndMessage.h"
#include "story/EventStartMessage.h"

namespace Korvane::Scripts::Scenes::Common::Event {

using Main::MessageSystem;

engine::Task<EventScreen::FlagSet> EventScreen::PlayAsync(std::string eventId, engine::CancellationToken token) {
    return PlayAsync(std::move(eventId), FlagSet{}, std::move(token));
}

engine::Task<EventScreen::FlagSet> EventScreen::PlayAsync(std::string eventId, FlagSet presetFlags,
                                                          engine::CancellationToken token) {
    MessageSystem::Publish(Store::EventStartMessage{eventId});
    // A cancelled event ends with the cancellation, like any failed one, and sends no end message.
    token.ThrowIfCancellationRequested();
    MessageSystem::Publish(Store::EventEndMessage{eventId});
    co_return presetFlags;
}

} // namespace Korvane::Scripts::Scenes::Common::Event
