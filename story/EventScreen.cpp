/*
 * Runs talk events one at a time on the current engine's event screen. PlayAsync looks up the
 * screen that Awake stored in the engine service and hands it to PlayRoutine. There each request
 * takes a ticket, waits until it heads the queue and the player is ready, plays, and gives the
 * ticket back. Start and end messages surround the play itself, not the wait.
 */
#include "story/EventScreen.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "foundation/MessageSystem.h"
#include "story/EventEndMessage.h"
#include "story/EventStartMessage.h"

namespace Korvane::Scripts::Scenes::Common::Event {

using Main::MessageSystem;

namespace {

// Kept as an engine service rather than a static, so the screen belongs to the current engine.
struct InstanceSlot : engine::EngineService {
    engine::Ref<EventScreen> screen;
};

InstanceSlot& Slot() { return engine::Engine::Current().Service<InstanceSlot>(); }

} // namespace

EventScreen* EventScreen::Instance() { return Slot().screen.get(); }

void EventScreen::Awake() {
    Slot().screen = this;
    // Its parts are made at the first play.
    if (Marquet::TalkEventPlayer* player = _talkEventPlayer.get()) player->gameObject()->SetActive(false);
}

engine::Task<EventScreen::FlagSet> EventScreen::PlayAsync(std::string eventId, engine::CancellationToken token) {
    return PlayAsync(std::move(eventId), FlagSet{}, std::move(token));
}

engine::Task<EventScreen::FlagSet> EventScreen::PlayAsync(std::string eventId, FlagSet presetFlags,
                                                          engine::CancellationToken token) {
    // The screen is fixed at the time of the call. A missing one travels on as a null reference,
    // which PlayRoutine turns into the exception.
    return PlayRoutine(engine::Ref<EventScreen>(Instance()), std::move(eventId), std::move(presetFlags), std::move(token));
}

engine::Task<EventScreen::FlagSet> EventScreen::PlayRoutine(engine::Ref<EventScreen> self, std::string eventId,
                                                            FlagSet presetFlags, engine::CancellationToken token) {
    if (!self || !self->_talkEventPlayer) {
        throw std::runtime_error("no event screen to play \"" + eventId + "\"");
    }
    const int ticket = self->_nextTicket++;
    self->_queue.push_back(ticket);
    // Removes by value, not from the front, because a cancelled request may stand anywhere in the
    // queue.
    const auto leave = [self, ticket] {
        if (!self) return;
        auto& queue = self->_queue;
        queue.erase(std::remove(queue.begin(), queue.end(), ticket), queue.end());
    };
    // A lost screen or player also ends the wait, so the check after it can throw instead of
    // waiting forever. The queue is never empty here, as the waiting ticket is still in it.
    const auto myTurn = [self, ticket] {
        if (!self) return true;
        const auto* player = self->_talkEventPlayer.get();
        return self->_queue.front() == ticket &&
               (!player || player->state() == Marquet::TalkEventPlayer::State::Ready);
    };
    bool waited = true;
    try {
        if (!myTurn()) co_await engine::WaitUntil(myTurn, token);
    } catch (const engine::OperationCanceledException&) {
        waited = false;
    }
    if (!waited) {
        leave();
        throw engine::OperationCanceledException();
    }
    if (!self || !self->_talkEventPlayer) {
        leave();
        throw std::runtime_error("the event screen went before \"" + eventId + "\" could play");
    }
    MessageSystem::Publish(Store::EventStartMessage{eventId});
    FlagSet flags;
    std::exception_ptr failure;
    // Any failure is held until the ticket is back; otherwise it would block every later request.
    // Rethrowing then skips the end message.
    try {
        flags = co_await self->_talkEventPlayer->PlayAsync(eventId, std::move(presetFlags), token);
    } catch (...) {
        failure = std::current_exception();
    }
    leave();
    if (failure) std::rethrow_exception(failure);
    MessageSystem::Publish(Store::EventEndMessage{eventId});
    co_return flags;
}

} // namespace Korvane::Scripts::Scenes::Common::Event
