/*
 * A message with no details, told apart by its type alone.
 */
#pragma once

namespace Korvane::Scripts::Scenes::Collecting::Messages {

struct BattleEndMessage {
    static BattleEndMessage Create() { return BattleEndMessage{}; }
};

} // namespace Korvane::Scripts::Scenes::Collecting::Messages
