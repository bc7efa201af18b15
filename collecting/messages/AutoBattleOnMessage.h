/*
 * Carries no state; the counterpart for switching off is a separate type.
 */
#pragma once

namespace Korvane::Scripts::Scenes::Collecting::Messages {

struct AutoBattleOnMessage {
    static AutoBattleOnMessage Create() { return AutoBattleOnMessage{}; }
};

} // namespace Korvane::Scripts::Scenes::Collecting::Messages
