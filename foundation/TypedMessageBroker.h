#pragma once

#include "engine/rx/Observable.h"
#include "foundation/MessageBroker.h"

namespace Korvane::TypedMessageBroker {

// A message hub owned by whoever makes it, with MessageSystem's delivery rules. `Owner` only
// tells one owner's hub type from another's.
template <class Owner>
class TypedMessageBroker {
public:
    template <class T>
    void Publish(const T& message) {
        _broker.Publish(message);
    }
    template <class T>
    engine::Observable<T> Receive() {
        return _broker.Receive<T>();
    }
    void Dispose() { _broker.Dispose(); }

private:
    Scripts::Scenes::Main::MessageBroker _broker;
};

} // namespace Korvane::TypedMessageBroker
