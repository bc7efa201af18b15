/*
 * An empty signal, separate from the guard press and release messages.
 */
#pragma once

namespace Korvane::Scripts::Scenes::Collecting::Messages {

struct GuardedMessage {
    static GuardedMessage Create() { return GuardedMessage{}; }
};

} // namespace Korvane::Scripts::Scenes::Collecting::Messages
