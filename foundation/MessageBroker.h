#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"

namespace Korvane::Scripts::Scenes::Main {

// One broadcast stream per message type. Publishing hands the message synchronously to the
// subscribers of its type present when the delivery starts, in subscription order; a message
// published from a handler is delivered completely before the outer delivery goes on. With no
// stream for the type the message is dropped; nothing is kept or replayed.
class MessageBroker {
public:
    MessageBroker() = default;
    MessageBroker(const MessageBroker&) = delete;
    MessageBroker& operator=(const MessageBroker&) = delete;

    template <class T>
    void Publish(const T& message) {
        const std::size_t index = TypeIndex<T>();
        if (index >= _streams.size() || !_streams[index]) return;
        static_cast<Stream<T>*>(_streams[index].get())->subject.OnNext(message);
    }

    // The stream of T, made on first request. It never completes.
    template <class T>
    engine::Observable<T> Receive() {
        const std::size_t index = TypeIndex<T>();
        if (index >= _streams.size()) _streams.resize(index + 1);
        if (!_streams[index]) _streams[index] = std::make_unique<Stream<T>>();
        return static_cast<Stream<T>*>(_streams[index].get())->subject.AsObservable();
    }

    // Drops every stream and, with them, every subscription (silently).
    void Dispose() { _streams.clear(); }

private:
    struct StreamBase {
        virtual ~StreamBase() = default;
    };
    template <class T>
    struct Stream : StreamBase {
        engine::Subject<T> subject;
    };

    static std::size_t NextTypeIndex();
    template <class T>
    static std::size_t TypeIndex() {
        static_assert(std::is_same_v<T, std::remove_cvref_t<T>>, "a message type is a plain value type");
        static const std::size_t index = NextTypeIndex();
        return index;
    }

    std::vector<std::unique_ptr<StreamBase>> _streams;
};

} // namespace Korvane::Scripts::Scenes::Main
