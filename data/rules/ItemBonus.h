#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "data/master/types/ItemBonusCategory.h"
#include "data/rules/IItemBonus.h"

namespace Korvane::Scripts::Scenes::Common {

// The item bonuses: each kind's game-wide effect, the bonus names, and an item's progress toward
// its bonus and its upgrade. Nothing is cached; every call reads the tables and records afresh.
class ItemBonus {
public:
    ItemBonus() = delete;

    using ItemBonusCategory = MasterData::Types::ItemBonusCategory;
    // (progress, norm, whether the item is in its upgrade phase).
    using Progress = std::tuple<int, int, bool>;

    // One instance of each kind; Invalid has none.
    static const std::map<ItemBonusCategory, std::unique_ptr<IItemBonus>>& BonusMap();

    // Throw engine::KeyNotFoundException for Invalid or a value outside 1 to 7.
    static int GetEffectValue(ItemBonusCategory kind);
    static std::string GetName(ItemBonusCategory kind);
    // The name, " +" and the value: "Energy +12".
    static std::string GetName(ItemBonusCategory kind, int value);

    // Throw engine::KeyNotFoundException for an id the item table lacks.
    static Progress GetProgress(int itemId);
    // Whether sales now count toward the item's upgrade: the bonus is enabled and the upgrade
    // dungeon has been cleared in challenge mode.
    static bool IsUpgradeUnlocked(int itemId);

private:
    static const IItemBonus& Get(ItemBonusCategory kind);
};

} // namespace Korvane::Scripts::Scenes::Common
