#pragma once

#include <memory>
#include <string>

#include "data/master/MasterDataRow.h"
#include "data/master/MasterDataRowBase.h"
#include "data/master/types/HowToGetType.h"
#include "data/master/types/ItemBonusCategory.h"
#include "data/master/types/ItemCategory.h"
#include "data/rules/Money.h"
#include "engine/assets/Sprite.h"
#include "foundation/LocalizedString.h"

namespace Korvane::Scripts::MasterData {

// One item of the game: its names, where it is obtained, its price and its sales bonus.
class ItemData : public MasterDataRowBase {
public:
    // The blank item (id 0) that stands for an empty place.
    static ItemData Empty();
    explicit ItemData(const MasterDataRow& row);

    // Catalogue number: the order of the item book and of the letter item choice.
    int No() const { return _no; }
    Types::HowToGetType HowToGet() const { return _howToGet; }
    const System::LocalizedString& Name() const { return _name; }
    int Rarity() const { return _rarity; }
    Types::ItemCategory Category() const { return _category; }
    // Customers of this category come to buy the item.
    int CustomerCategory() const { return _customerCategory; }
    Scenes::Common::Money Price() const { return Scenes::Common::Money(_price); }
    // Customer visits to a table that sell one unit.
    int CountToSell() const { return _countToSell; }
    // Units to sell to enable the bonus (and again to upgrade it).
    int BonusNorm() const { return _bonusNorm; }
    Types::ItemBonusCategory BonusCategory() const { return _bonusCategory; }
    int BonusValue() const { return _bonusValue; }
    // Dungeon whose challenge clear unlocks the upgrade; 0 for none.
    int BonusUpgradeDungeonId() const { return _bonusUpgradeDungeonId; }
    int MaterialUseCount() const { return _materialUseCount; }
    const System::LocalizedString& Description() const { return _description; }
    bool CanUpgradeBonus() const { return _bonusUpgradeDungeonId != 0; }
    bool IsEmpty() const { return _id == 0; }
    // The money text of the price.
    std::string GetPriceText() const;
    // The item's icon, the atlas sprite "item_<id>"; null when the atlas lacks it.
    std::shared_ptr<const engine::Sprite> GetIcon() const;
    // How quickly the item sells, graded by its count-to-sell, in the current language.
    std::string GetPopularityText() const;
    // The bonus amount: single-precision products truncated toward zero; fever time, item drop
    // and soldier bonuses ignore the multiplier. Throws std::out_of_range for an upgraded row of
    // an unknown bonus kind.
    int GetMultipliedBonusValue(float multiplier, bool isUpgraded) const;

private:
    ItemData() = default;

    int _no = 0;
    Types::HowToGetType _howToGet{};
    System::LocalizedString _name;
    int _rarity = 0;
    Types::ItemCategory _category{};
    int _customerCategory = 0;
    int _price = 0;
    int _countToSell = 0;
    int _bonusNorm = 0;
    Types::ItemBonusCategory _bonusCategory{};
    int _bonusValue = 0;
    int _bonusUpgradeDungeonId = 0;
    int _materialUseCount = 0;
    System::LocalizedString _description;
};

} // namespace Korvane::Scripts::MasterData
