/*
 * Answers bonus questions by kind and by item. Questions about a kind go through a lookup in one
 * shared map to the object that computes the effect or the name. Questions about an item combine
 * its table row with its save records: the enabled flags and the upgrade test decide which sold
 * count is measured against the norm.
 */
#include "data/rules/ItemBonus.h"

#include <algorithm>

#include "data/master/MD.h"
#include "data/rules/ItemBonusEnergy.h"
#include "data/rules/ItemBonusFeverTime.h"
#include "data/rules/ItemBonusHelpSkipTime.h"
#include "data/rules/ItemBonusItemDrop.h"
#include "data/rules/ItemBonusPartyAttack.h"
#include "data/rules/ItemBonusPartyHp.h"
#include "data/rules/ItemBonusSoldier.h"
#include "data/save/Save.h"
#include "engine/core/KeyNotFoundException.h"

namespace Korvane::Scripts::Scenes::Common {

using SaveData::Save;

// The map is built on the first call, and later calls return the same one. A new category needs an
// entry here, or Get throws for it.
const std::map<ItemBonus::ItemBonusCategory, std::unique_ptr<IItemBonus>>& ItemBonus::BonusMap() {
    // The kinds hold no state, so one set serves every run.
    static const auto map = [] {
        std::map<ItemBonusCategory, std::unique_ptr<IItemBonus>> bonuses;
        bonuses.emplace(ItemBonusCategory::Energy, std::make_unique<ItemBonusEnergy>());
        bonuses.emplace(ItemBonusCategory::FeverTime, std::make_unique<ItemBonusFeverTime>());
        bonuses.emplace(ItemBonusCategory::PartyHp, std::make_unique<ItemBonusPartyHp>());
        bonuses.emplace(ItemBonusCategory::PartyAttack, std::make_unique<ItemBonusPartyAttack>());
        bonuses.emplace(ItemBonusCategory::HelpSkipTime, std::make_unique<ItemBonusHelpSkipTime>());
        bonuses.emplace(ItemBonusCategory::ItemDrop, std::make_unique<ItemBonusItemDrop>());
        bonuses.emplace(ItemBonusCategory::Soldier, std::make_unique<ItemBonusSoldier>());
        return bonuses;
    }();
    return map;
}

const IItemBonus& ItemBonus::Get(ItemBonusCategory kind) {
    const auto& map = BonusMap();
    auto it = map.find(kind);
    if (it == map.end()) {
        throw engine::KeyNotFoundException("no item bonus of kind " + std::to_string(static_cast<int>(kind)));
    }
    return *it->second;
}

int ItemBonus::GetEffectValue(ItemBonusCategory kind) { return Get(kind).GetEffectValue(); }

std::string ItemBonus::GetName(ItemBonusCategory kind) { return Get(kind).GetName(); }

std::string ItemBonus::GetName(ItemBonusCategory kind, int value) { return GetName(kind) + " +" + std::to_string(value); }

// Walks the item's phases in order, with the count capped at the norm. For a norm of 50: 30 sold
// gives (30, 50, false); once the bonus is enabled but the upgrade is still locked, (50, 50,
// false); with the upgrade open and 10 upgrade sales, (10, 50, true).
ItemBonus::Progress ItemBonus::GetProgress(int itemId) {
    const auto& item = MasterData::MD::Item().GetData(itemId);
    const auto& items = Save::Items();
    const int norm = item.BonusNorm();
    if (!items.IsBonusEnabled(itemId)) return {std::min(items.GetSoldCount(itemId), norm), norm, false};
    if (!IsUpgradeUnlocked(itemId)) return {norm, norm, false};
    // An upgrade already earned reports a full count whatever the upgrade sales record holds.
    if (items.IsBonusUpgradeEnabled(itemId)) return {norm, norm, true};
    return {std::min(items.GetUpgradeSoldCount(itemId), norm), norm, true};
}

bool ItemBonus::IsUpgradeUnlocked(int itemId) {
    const auto& item = MasterData::MD::Item().GetData(itemId);
    // A dungeon id of 0 means the item has no upgrade, so it must return before the id is used to
    // query the stage records.
    if (item.BonusUpgradeDungeonId() == 0) return false;
    if (!Save::Items().IsBonusEnabled(itemId)) return false;
    return Save::DungeonStages().IsChallengeModeCleared(item.BonusUpgradeDungeonId());
}

} // namespace Korvane::Scripts::Scenes::Common
