/*
 * Pairs each getter with one field of the singleton and passes that field to a shared template
 * that loads on demand. The first read builds the table, fills it from the CSV named by the table
 * type and only then stores it; later reads return the stored table at once. The getters return
 * references to tables the singleton owns, so a reference taken before Reset must not be used
 * after it. Adding a table takes an include, a getter and a field in this class.
 */
#pragma once

#include <memory>

#include "data/master/MasterDataAchievement.h"
#include "data/master/MasterDataBadge.h"
#include "data/master/MasterDataCMMessage.h"
#include "data/master/MasterDataCustomer.h"
#include "data/master/MasterDataCustomerMessage.h"
#include "data/master/MasterDataDungeon.h"
#include "data/master/MasterDataDungeonItem.h"
#include "data/master/MasterDataDungeonStage.h"
#include "data/master/MasterDataExp.h"
#include "data/master/MasterDataInterior.h"
#include "data/master/MasterDataItem.h"
#include "data/master/MasterDataLetter.h"
#include "data/master/MasterDataLetterCustomer.h"
#include "data/master/MasterDataMonster.h"
#include "data/master/MasterDataMonsterSpawnTable.h"
#include "data/master/MasterDataRecipe.h"
#include "data/master/MasterDataShop.h"
#include "data/master/MasterDataShopMaterials.h"
#include "data/master/MasterDataShopMessage.h"
#include "data/master/MasterDataShopProducts.h"
#include "data/master/MasterDataSoldier.h"
#include "data/master/MasterDataSoldierMessage.h"
#include "data/master/MasterDataStoreRank.h"
#include "data/master/MasterDataTableStock.h"
#include "data/master/MasterDataTableUpgrade.h"
#include "engine/assets/AssetSystem.h"
#include "foundation/SingletonBase.h"

namespace Korvane::Scripts::MasterData {

// The single access point to the master tables. Each table is loaded from its asset the first
// time it is read and then kept for the run; a failed load leaves it unloaded, so the next read
// tries again. The tables belong to the current run (a new engine starts without them).
class MD : public SingletonBase<MD> {
public:
    // A getter can throw whatever the load throws, for example MasterDataError when two rows share
    // an id. The first read of a table also pays for reading its asset, while later reads cost one
    // pointer test.
    static const MasterDataItem& Item() { return LoadMasterDataIfNeeded(Instance()._item); }
    static const MasterDataRecipe& Recipe() { return LoadMasterDataIfNeeded(Instance()._recipe); }
    static const MasterDataSoldier& Soldier() { return LoadMasterDataIfNeeded(Instance()._soldier); }
    static const MasterDataSoldierMessage& SoldierMessage() { return LoadMasterDataIfNeeded(Instance()._soldierMessage); }
    static const MasterDataShop& Shop() { return LoadMasterDataIfNeeded(Instance()._shop); }
    static const MasterDataShopMessage& ShopMessage() { return LoadMasterDataIfNeeded(Instance()._shopMessage); }
    static const MasterDataShopMaterials& ShopMaterials() { return LoadMasterDataIfNeeded(Instance()._shopMaterials); }
    static const MasterDataShopProducts& ShopProducts() { return LoadMasterDataIfNeeded(Instance()._shopProducts); }
    static const MasterDataCustomer& Customer() { return LoadMasterDataIfNeeded(Instance()._customer); }
    static const MasterDataCustomerMessage& CustomerMessage() { return LoadMasterDataIfNeeded(Instance()._customerMessage); }
    static const MasterDataBadge& Badge() { return LoadMasterDataIfNeeded(Instance()._badge); }
    static const MasterDataDungeon& Dungeon() { return LoadMasterDataIfNeeded(Instance()._dungeon); }
    static const MasterDataDungeonStage& DungeonStage() { return LoadMasterDataIfNeeded(Instance()._dungeonStage); }
    static const MasterDataDungeonItem& DungeonItem() { return LoadMasterDataIfNeeded(Instance()._dungeonItem); }
    static const MasterDataMonster& Monster() { return LoadMasterDataIfNeeded(Instance()._monster); }
    static const MasterDataMonsterSpawnTable& SpawnTable() { return LoadMasterDataIfNeeded(Instance()._spawnTable); }
    static const MasterDataExp& Exp() { return LoadMasterDataIfNeeded(Instance()._exp); }
    static const MasterDataStoreRank& StoreRank() { return LoadMasterDataIfNeeded(Instance()._storeRank); }
    static const MasterDataTableUpgrade& TableUpgrade() { return LoadMasterDataIfNeeded(Instance()._tableUpgrade); }
    static const MasterDataTableStock& TableStock() { return LoadMasterDataIfNeeded(Instance()._tableStock); }
    static const MasterDataInterior& Interior() { return LoadMasterDataIfNeeded(Instance()._interior); }
    static const MasterDataLetter& Letter() { return LoadMasterDataIfNeeded(Instance()._letter); }
    static const MasterDataLetterCustomer& LetterCustomer() { return LoadMasterDataIfNeeded(Instance()._letterCustomer); }
    static const MasterDataAchievement& Achievement() { return LoadMasterDataIfNeeded(Instance()._achievement); }
    static const MasterDataCMMessage& CMMessage() { return LoadMasterDataIfNeeded(Instance()._cmMessage); }

    // Forgets every loaded table; the next read of each loads it again.
    static void Reset() { ResetInstance(); }

private:
    // T is deduced from the field, so a getter cannot pair a table with the path of another type.
    // T needs a default constructor, a static AssetFilePath and a Load that takes the CSV. The
    // field is passed by reference because the first call fills it in.
    template <class T>
    static const T& LoadMasterDataIfNeeded(std::unique_ptr<T>& field) {
        // A null field is the only mark of an unloaded table. A sheet without rows still counts as
        // loaded, since the pointer is set.
        if (field) return *field;
        // Built in a local, so an exception from the asset read or from Load destroys the
        // half-filled table and leaves the field null.
        auto table = std::make_unique<T>();
        // The path is read from the static constant of the type. Load imports the rows, builds the
        // id map and then calls Finish, so lookups by id work once it returns.
        table->Load(engine::Assets().LoadCsv(T::AssetFilePath));
        // Only the pointer moves. The table stays at its heap address, and so do the rows its id
        // map points to.
        field = std::move(table);
        return *field;
    }

    // Each field owns its table and starts null, so a run pays only for the tables it reads.
    std::unique_ptr<MasterDataItem> _item;
    std::unique_ptr<MasterDataRecipe> _recipe;
    std::unique_ptr<MasterDataSoldier> _soldier;
    std::unique_ptr<MasterDataSoldierMessage> _soldierMessage;
    std::unique_ptr<MasterDataShop> _shop;
    std::unique_ptr<MasterDataShopMessage> _shopMessage;
    std::unique_ptr<MasterDataShopMaterials> _shopMaterials;
    std::unique_ptr<MasterDataShopProducts> _shopProducts;
    std::unique_ptr<MasterDataCustomer> _customer;
    std::unique_ptr<MasterDataCustomerMessage> _customerMessage;
    std::unique_ptr<MasterDataBadge> _badge;
    std::unique_ptr<MasterDataDungeon> _dungeon;
    std::unique_ptr<MasterDataDungeonStage> _dungeonStage;
    std::unique_ptr<MasterDataDungeonItem> _dungeonItem;
    std::unique_ptr<MasterDataMonster> _monster;
    std::unique_ptr<MasterDataMonsterSpawnTable> _spawnTable;
    std::unique_ptr<MasterDataExp> _exp;
    std::unique_ptr<MasterDataStoreRank> _storeRank;
    std::unique_ptr<MasterDataTableUpgrade> _tableUpgrade;
    std::unique_ptr<MasterDataTableStock> _tableStock;
    std::unique_ptr<MasterDataInterior> _interior;
    std::unique_ptr<MasterDataLetter> _letter;
    std::unique_ptr<MasterDataLetterCustomer> _letterCustomer;
    std::unique_ptr<MasterDataAchievement> _achievement;
    std::unique_ptr<MasterDataCMMessage> _cmMessage;
};

} // namespace Korvane::Scripts::MasterData
