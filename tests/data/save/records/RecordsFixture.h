/*
 * Gives the record tests a private copy of the game's content, a small set of tables to replace it
 * with, and helpers to look at what a record exports or a stream sends. SetUp copies the content
 * and points the asset system at the copy. A test then writes its sheets, and only after that
 * touches a record, because the tables are read once and stay loaded. NextStart replaces the save
 * manager in the middle of a test, and Changes collects the values a stream sends while the
 * collector lives.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "data/master/MD.h"
#include "data/save/Save.h"
#include "data/save/values/SaveValueContainer.h"
#include "engine/assets/AssetSystem.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Observable.h"
#include "harness/EngineFixture.h"

namespace records_testing {

// A fresh run whose content is a copy of the game's own, so a test may replace a sheet before
// the first record reads it.
class RecordsFixture : public engine::testing::EngineFixture {
protected:
    // The base class must run first, since it provides the runtime whose data folder is used here.
    // The asset root is switched last, when the copy is complete.
    void SetUp() override {
        EngineFixture::SetUp();
        _root = rt->dataDir() / "content";
        std::filesystem::create_directories(_root);
        // Only these two folders are copied, so an asset from another folder isn't found under
        // this root. Tests overwrite the copies, which leaves the source assets as they are.
        for (const char* folder : {"MasterData", "Localization"}) {
            std::filesystem::copy(std::filesystem::path(MARQUET_SOURCE_ASSETS) / folder, _root / folder,
                                  std::filesystem::copy_options::recursive);
        }
        engine::Assets().SetRoot(_root);
    }

    // Replaces the whole file at an address relative to the content root. The folder must exist
    // already, as opening a stream doesn't create one. Binary mode keeps each line end as the
    // single byte given in the text, on Windows too.
    void Write(std::string_view address, std::string_view text) {
        std::ofstream out(_root / std::filesystem::path(address), std::ios::binary | std::ios::trunc);
        out << text;
    }

    // A small world whose tables list their ids out of order, so table order and id order differ:
    //   items 9, 2, 5, 1; shops 3, 1; recipes 12, 11, 10, 13; letters 4, 2, 7; interiors 8, 3, 6;
    //   dungeons 20, 10; stages 20, 10, 11; soldiers 7, 4; achievements 31, 30.
    void WriteSmallWorld() {
        // Items 9 and 2 both carry an Energy bonus of 3, which the tests of the energy maximum
        // count on. Changing these values changes the results worked out there.
        Write("MasterData/item_list.asset",
              "id,no,how_to_get,name_ja,name_en,rarity,category,customer,price,count_to_sell,bonus_norm,"
              "bonus_category,bonus_value,upgrade_dungeon,material,description_ja,description_en\n"
              "9,3,Dungeon1,リンゴ,Apple,1,Food,1,12,1,10,Energy,3,0,0,説明,An apple.\n"
              "2,1,Dungeon1,ハーブ,Herb,1,Other,1,10,1,20,Energy,3,20,0,説明,A herb.\n"
              "5,2,Shop1,タルト,Tart,1,Food,1,40,2,20,FeverTime,2,20,0,説明,A tart.\n"
              "1,4,Dungeon1,パン,Bread,1,Food,1,20,1,5,HelpSkipTime,1,0,0,説明,Bread.\n");
        Write("MasterData/shop_list.asset",
              "id,name_ja,name_en,master_name_ja,master_name_en,chara_id,rank\n"
              "3,錬金堂,Alchemy,錬金術師,Alchemist,23,3\n"
              "1,かまど亭,Kitchen,料理人,Cook,21,1\n");
        // The shop, item and material ids refer to rows of the two sheets above, so an id changed
        // there must be changed here too.
        Write("MasterData/recipe_list.asset",
              "id,shop_id,no,name_ja,name_en,item_id,time,price,friendship,secret,material_id_1,material_id_2,"
              "material_id_3,material_amount_1,material_amount_2,material_amount_3\n"
              "12,1,1,タルト,Tart,5,10,0,0,0,9,0,0,2,0,0\n"
              "11,3,1,ハーブ,Herb,2,10,100,2,0,9,0,0,1,0,0\n"
              "10,1,2,リンゴ,Apple,9,10,100,0,1,1,0,0,1,0,0\n"
              "13,3,2,パン,Bread,1,10,100,0,0,9,0,0,1,0,0\n");
        // Each letter names an item of the small world: 5, 2 and 9.
        Write("MasterData/letter_list.asset",
              "id,letter_customer_id,title_ja,title_en,message_ja,message_en,success_ja,success_en,failure_ja,"
              "failure_en,item_id,money,popularity,required_rank,required_letter_1,required_letter_2\n"
              "4,1,題,Title,本文,Text,成功,Yes,失敗,No,5,100,2,1,0,0\n"
              "2,1,題,Title,本文,Text,成功,Yes,失敗,No,2,100,2,1,0,0\n"
              "7,1,題,Title,本文,Text,成功,Yes,失敗,No,9,100,2,1,0,0\n");
        Write("MasterData/interior_list.asset",
              "id,no,category,price,name_ja,name_en,rank,icon_filename\n"
              "8,1,WallPaper,0,壁,Wall,1,icon_interior_wall_1\n"
              "3,1,Floor,0,床,Floor,1,icon_interior_floor_1\n"
              "6,2,WallPaper,500,壁2,Wall 2,2,icon_interior_wall_2\n");
        Write("MasterData/dungeon_list.asset",
              "id,name_ja,name_en,unlock_rank,level\n"
              "20,草原,Meadow,1,1\n"
              "10,洞窟,Cavern,2,4\n");
        // The second column points to the dungeon list: stage 20 belongs to dungeon 20, stages 10
        // and 11 to dungeon 10.
        Write("MasterData/dungeon_stage_list.asset",
              "id,dungeon_id,stage,name_ja,name_en,energy_cost,mob,mini_boss,boss\n"
              "20,20,1,小道,Path,0,3,1,1\n"
              "10,10,1,回廊,Gallery,0,4,1,1\n"
              "11,10,2,奥地,Deep,0,5,1,1\n");
        Write("MasterData/soldier_list.asset",
              "id,name_ja,name_en,chara_id,fee,hp_base,hp_grow,attack_base,attack_grow,interval,drop_bonus,"
              "advantage_type,advantage_rate,required_rank\n"
              "7,剣士,Swordsman,31,30,80,12,10,2,1,0,Mage,1.5,1\n"
              "4,弓使い,Archer,32,80,55,8,7,2,0.7,1,Air,2,2\n");
        Write("MasterData/achievement_list.asset",
              "id,no,title_ja,title_en,rank,open_condition,category,sub_category,required_value,description_ja,"
              "description_en\n"
              "31,1,店主,Owner,1,1,StoreRank,0,2,説明,Text\n"
              "30,2,人気者,Favourite,2,1,StoreRank,0,3,説明,Text\n");
    }

    // The records of a new start of the app over the same data folder (the tables stay loaded).
    static void NextStart() { Korvane::Scripts::SaveData::SaveDataManager::RecreateInstance(); }

    // Fills a new container on each call, so the result is a snapshot and later changes to the
    // record don't alter it.
    static Korvane::Scripts::SaveData::SaveValue::SaveValueContainer Exported(
        const Korvane::Scripts::SaveData::ISaveData& record) {
        Korvane::Scripts::SaveData::SaveValue::SaveValueContainer container;
        record.ExportTo(container);
        return container;
    }
    // The keys come in the order in which the record exported them, which the order checks depend
    // on.
    static std::vector<std::string> Keys(const Korvane::Scripts::SaveData::ISaveData& record) {
        return Exported(record).GetKeys();
    }

private:
    std::filesystem::path _root;
};

// The values a stream delivers after the one it replays on subscription.
template <class T>
struct Changes {
    // The callback can run while Subscribe is still working, as the replayed value arrives then.
    // By that time the counter and the list must have been initialised.
    explicit Changes(const engine::Observable<T>& stream)
        : subscription(stream.Subscribe([this](const T& value) {
              // The first value is the replayed one and is only counted. With a start of 50 and a
              // change to 60, the list holds just 60.
              if (seen++ > 0) values.push_back(value);
          })) {}
    // The callback holds a pointer to this object, so the subscription must end before the members
    // go away.
    ~Changes() { subscription.Dispose(); }
    // A copy would share a subscription whose callback still writes into the first object.
    // Declaring these also leaves the type without move operations.
    Changes(const Changes&) = delete;
    Changes& operator=(const Changes&) = delete;

    // Members are initialised in the order of declaration, so the subscription has to stay last.
    int seen = 0;
    std::vector<T> values;
    engine::Disposable subscription;
};

} // namespace records_testing
