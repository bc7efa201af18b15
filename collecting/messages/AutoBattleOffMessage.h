/*
 * Carries no state; the counterpart for switching on is a separate type.
 */
#pragma once

namespace Korvane::Scripts::Scenes::Collecting::Messages {

struct AutoBattleOffMessage {
    static AutoBattleOffMessage Create() { return AutoBattleOffMessage{}; }
};

} // namespace Korvane::Scripts::Scenes::Collecting::Messages
