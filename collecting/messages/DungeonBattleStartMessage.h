/*
 * Carries a monster id and a cover flag, which default to 0 and false when not given.
 */
#pragma once

namespace Korvane::Scripts::Scenes::Collecting::Messages {

struct DungeonBattleStartMessage {
    int MonsterId = 0;
    bool IsShowCover = false;
    static DungeonBattleStartMessage Create(int monsterId, bool isShowCover) { return DungeonBattleStartMessage{monsterId, isShowCover}; }
};

} // namespace Korvane::Scripts::Scenes::Collecting::Messages
