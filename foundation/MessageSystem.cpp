#include "foundation/MessageSystem.h"

#include <memory>
#include <utility>

#include "engine/core/Engine.h"

namespace Korvane::Scripts::Scenes::Main {

namespace {

struct BrokerHolder : engine::EngineService {
    std::unique_ptr<MessageBroker> broker = std::make_unique<MessageBroker>();
};

std::unique_ptr<MessageBroker>& Slot() {
    if (engine::Engine* current = engine::Engine::TryCurrent()) return current->Service<BrokerHolder>().broker;
    static std::unique_ptr<MessageBroker> withoutEngine = std::make_unique<MessageBroker>();
    return withoutEngine;
}

} // namespace

MessageBroker& MessageSystem::Broker() { return *Slot(); }

void MessageSystem::OnDidReloadScripts() {
    // The old broker goes only after the new one is in place, so a subscriber torn down with it
    // that publishes finds the new, empty hub.
    std::unique_ptr<MessageBroker> old = std::exchange(Slot(), std::make_unique<MessageBroker>());
    old.reset();
}

} // namespace Korvane::Scripts::Scenes::Main
