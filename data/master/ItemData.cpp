/*
 * Fills an item from its row and derives what the game shows or applies from it: price text, icon,
 * popularity grade and bonus amount. These are worked out on each call from the stored columns,
 * and the item itself doesn't change.
 */
#include "data/master/ItemData.h"

#include <memory>
#include <stdexcept>

#include "engine/core/CsMath.h"
#include "engine/core/Format.h"
#include "foundation/SpriteManager.h"
#include "foundation/StringExtensions.h"

namespace Korvane::Scripts::MasterData {

ItemData::ItemData(const MasterDataRow& row) : MasterDataRowBase(row.Int("id")) {
    _no = row.Int("no");
    _howToGet = row.Enum<Types::HowToGetType>("how_to_get");
    _name = row.Localized("name");
    _rarity = row.Int("rarity");
    _category = row.Enum<Types::ItemCategory>("category");
    _customerCategory = row.Int("customer");
    _price = row.Int("price");
    _countToSell = row.Int("count_to_sell");
    _bonusNorm = row.Int("bonus_norm");
    _bonusCategory = row.Enum<Types::ItemBonusCategory>("bonus_category");
    _bonusValue = row.Int("bonus_value");
    _bonusUpgradeDungeonId = row.Int("upgrade_dungeon");
    _materialUseCount = row.Int("material");
    _description = row.Localized("description");
}

// Goes through the private default constructor, so outside code gets a blank item only from here.
ItemData ItemData::Empty() { return ItemData(); }

std::string ItemData::GetPriceText() const { return engine::Format("{0}", Price()); }

// The sprite name is built from the id, so item 12 uses "item_12".
std::shared_ptr<const engine::Sprite> ItemData::GetIcon() const {
    return Utility::SpriteManager::GetAtlasSprite("item_" + std::to_string(_id));
}

std::string ItemData::GetPopularityText() const {
    // Each limit is inclusive and the first match wins: 4 gives Popularity2, 5 gives Popularity3,
    // and 33 or more gives Popularity6. A low count means fewer visits per sale.
    const char* key = _countToSell <= 1    ? "Item/Popularity1"
                      : _countToSell <= 4  ? "Item/Popularity2"
                      : _countToSell <= 8  ? "Item/Popularity3"
                      : _countToSell <= 16 ? "Item/Popularity4"
                      : _countToSell <= 32 ? "Item/Popularity5"
                                           : "Item/Popularity6";
    return Korvane::StringExtensions::Localized(key);
}

// The upgrade changes the base value first, by a factor or an added amount that depends on the
// category; the multiplier then applies where the category uses it.
int ItemData::GetMultipliedBonusValue(float multiplier, bool isUpgraded) const {
    using engine::CsMath::TruncateToInt32;
    using engine::CsMath::WrapAdd;
    using engine::CsMath::WrapMul;
    const int v = _bonusValue;
    const auto times = [multiplier](int value) {
        // The product is rounded to float before it is widened, so the truncation sees the
        // single-precision result: 5 times 1.5 is 7.5 and gives 7.
        const float product = static_cast<float>(value) * multiplier;
        return TruncateToInt32(static_cast<double>(product));
    };
    switch (_bonusCategory) {
    case Types::ItemBonusCategory::Invalid: return times(v);
    // Doubling before the multiplier truncates only once: a value of 3 at 1.5 gives 6 * 1.5 = 9,
    // whereas doubling the truncated 4 would give 8.
    case Types::ItemBonusCategory::Energy: return isUpgraded ? times(WrapMul(2, v)) : times(v);
    case Types::ItemBonusCategory::FeverTime: return isUpgraded ? WrapAdd(v, 1) : v;
    // Upgraded party bonuses count five times: 3 at 1.5 becomes 15 * 1.5 = 22.5, so 22.
    case Types::ItemBonusCategory::PartyHp: return isUpgraded ? times(WrapMul(5, v)) : times(v);
    case Types::ItemBonusCategory::PartyAttack: return isUpgraded ? times(WrapMul(5, v)) : times(v);
    case Types::ItemBonusCategory::HelpSkipTime: return isUpgraded ? times(WrapMul(2, v)) : times(v);
    case Types::ItemBonusCategory::ItemDrop: return isUpgraded ? WrapAdd(v, 2) : v;
    // Neither the upgrade nor the multiplier changes this bonus.
    case Types::ItemBonusCategory::Soldier: return v;
    }
    // Reached only by a category without a case above. It has no upgrade rule, so an upgraded item
    // throws, while one that isn't upgraded is simply multiplied.
    if (isUpgraded) throw std::out_of_range("bonus category " + std::to_string(static_cast<int>(_bonusCategory)));
    return times(v);
}

} // namespace Korvane::Scripts::MasterData
