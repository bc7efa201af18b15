#pragma once

#include "data/master/CustomerData.h"
#include "data/master/DungeonData.h"
#include "data/master/ItemData.h"
#include "data/master/MonsterData.h"
#include "data/master/ShopData.h"
#include "data/master/SoldierData.h"

namespace Korvane::Scripts::MasterData {

// Ids to rows. Each throws engine::KeyNotFoundException for an id its table does not hold.
class MasterDataExtensions {
public:
    static const ItemData& ToItemData(int id);
    static const SoldierData& ToPartyMemberData(int id);
    static const ShopData& ToShopData(int id);
    static const CustomerData& ToCustomerData(int id);
    static const DungeonData& ToDungeonData(int id);
    static const MonsterData& ToMonsterData(int id);
};

} // namespace Korvane::Scripts::MasterData
