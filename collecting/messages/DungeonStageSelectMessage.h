/*
 * Passes on a dungeon stage by pointer. The message does not own it, so the stage must outlive its
 * handling.
 */
#pragma once

#include "data/master/DungeonStageData.h"

namespace Korvane::Scripts::Scenes::Collecting::Messages {

struct DungeonStageSelectMessage {
    const MasterData::DungeonStageData* DungeonStage = nullptr;
    static DungeonStageSelectMessage Create(const MasterData::DungeonStageData* dungeonStage) { return DungeonStageSelectMessage{dungeonStage}; }
};

} // namespace Korvane::Scripts::Scenes::Collecting::Messages
