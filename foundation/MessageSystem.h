#pragma once

#include "engine/rx/Observable.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/MessageBroker.h"

namespace Korvane::Scripts::Scenes::Main {

// The game's publish/subscribe hub: a message's type is its address. Subscribers bind their
// subscription to their component (Receive<T>().Where(...).Subscribe(...).AddTo(this)), so a
// destroyed subscriber is not reached by later messages; every subscriber present when a delivery
// starts gets that message, even one an earlier handler destroys. The hub belongs to the current run.
class MessageSystem : public CustomMonoBehaviour {
public:
    // Delivers to the subscribers of T present now, before returning.
    template <class T>
    static void Publish(const T& message) {
        Broker().Publish(message);
    }

    // The stream of T; a subscriber sees only what is published after it subscribed.
    template <class T>
    static engine::Observable<T> Receive() {
        return Broker().Receive<T>();
    }

    // Replaces the hub with an empty one, dropping every subscription.
    static void OnDidReloadScripts();

private:
    static MessageBroker& Broker();
};

} // namespace Korvane::Scripts::Scenes::Main
