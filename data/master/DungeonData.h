/*
 * Declares a read-only record of a dungeon's name, level and the store rank that unlocks it.
 */
#pragma once

#include "data/master/MasterDataRow.h"
#include "data/master/MasterDataRowBase.h"
#include "data/rules/StoreRank.h"
#include "foundation/LocalizedString.h"

namespace Korvane::Scripts::MasterData {

// One dungeon of the collecting quests.
class DungeonData : public MasterDataRowBase {
public:
    explicit DungeonData(const MasterDataRow& row);

    const System::LocalizedString& Name() const { return _name; }
    // The rank is stored as a plain int and wrapped in a StoreRank on each call.
    Scenes::Common::StoreRank UnlockRank() const { return Scenes::Common::StoreRank(_unlockRank); }
    int Level() const { return _level; }

private:
    System::LocalizedString _name;
    int _unlockRank = 0;
    int _level = 0;
};

} // namespace Korvane::Scripts::MasterData
