/*
 * Forwards each id to the matching table in MD, so a call may load that table first and throw if
 * the load fails. The returned rows belong to the table and must not be used after MD::Reset.
 */
#include "data/master/MasterDataExtensions.h"

#include "data/master/MD.h"

namespace Korvane::Scripts::MasterData {

const ItemData& MasterDataExtensions::ToItemData(int id) { return MD::Item().GetData(id); }
const SoldierData& MasterDataExtensions::ToPartyMemberData(int id) { return MD::Soldier().GetData(id); }
const ShopData& MasterDataExtensions::ToShopData(int id) { return MD::Shop().GetData(id); }
const CustomerData& MasterDataExtensions::ToCustomerData(int id) { return MD::Customer().GetData(id); }
const DungeonData& MasterDataExtensions::ToDungeonData(int id) { return MD::Dungeon().GetData(id); }
const MonsterData& MasterDataExtensions::ToMonsterData(int id) { return MD::Monster().GetData(id); }

} // namespace Korvane::Scripts::MasterData
