/*
 * A signal without fields, so receivers learn just that it was sent.
 */
#pragma once

namespace Korvane::Scripts::Scenes::Collecting::Messages {

struct AttackStartMessage {
    static AttackStartMessage Create() { return AttackStartMessage{}; }
};

} // namespace Korvane::Scripts::Scenes::Collecting::Messages
