#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/master/MasterDataRow.h"
#include "data/master/MasterDataRowBase.h"
#include "data/rules/Money.h"
#include "data/rules/ShopFriendship.h"
#include "engine/core/TimeSpan.h"
#include "foundation/LocalizedString.h"

namespace Korvane::Scripts::MasterData {

// One recipe of a town shop: the product, its materials, the time per unit and its price.
class RecipeData : public MasterDataRowBase {
public:
    explicit RecipeData(const MasterDataRow& row);

    int ShopId() const { return _shopId; }
    // Order in the shop's making list.
    int No() const { return _no; }
    // In the current language.
    const std::string& Name() const { return _name.Get(); }
    // The product.
    int ItemId() const { return _itemId; }
    // Making time of one unit.
    engine::TimeSpan Time() const { return engine::TimeSpan::FromSeconds(_time); }
    // Money to buy the recipe.
    Scenes::Common::Money Price() const { return Scenes::Common::Money(_price); }
    // Friendship level from which the recipe is offered.
    Scenes::Common::ShopFriendship UnlockFriendship() const { return Scenes::Common::ShopFriendship(_unlockFriendship); }
    bool IsSecret() const { return _isSecret; }
    // (material item id, units per unit made) of every slot with a material, in slot order.
    std::vector<std::pair<int, int>> GetMaterials() const;

private:
    int _shopId = 0;
    int _no = 0;
    System::LocalizedString _name;
    int _itemId = 0;
    int _time = 0;
    int _price = 0;
    int _unlockFriendship = 0;
    bool _isSecret = false;
    std::vector<int> _materialIds;
    std::vector<int> _materialAmounts;
};

} // namespace Korvane::Scripts::MasterData
