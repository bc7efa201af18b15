/*
 * An empty message: its type is the whole signal, with no data.
 */
#pragma once

namespace Korvane::Scripts::Scenes::Collecting::Messages {

struct AttackDeactivateMessage {
    static AttackDeactivateMessage Create() { return AttackDeactivateMessage{}; }
};

} // namespace Korvane::Scripts::Scenes::Collecting::Messages
