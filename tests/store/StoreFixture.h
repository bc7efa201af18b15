#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data/master/MD.h"
#include "data/rules/Random.h"
#include "data/save/Save.h"
#include "data/save/records/RecordsFixture.h"
#include "story/TutorialPlayer.h"

namespace store_testing {

// The small world plus items whose numbers the sale rules' examples need, and every badge at 1
// unless a test asks for the shipped ones:
//   41 price 120, count-to-sell 4, upgrade dungeon 20     42 price 50, count-to-sell 3
//   43 price 100, count-to-sell 7                          44 price 10, count-to-sell 20
//   45 price 30,  count-to-sell 2                          46 price 8,  count-to-sell 1
class StoreFixture : public records_testing::RecordsFixture {
protected:
    void SetUp() override {
        RecordsFixture::SetUp();
        WriteSmallWorld();
        WriteItems("");
        WriteBadges(1.0f, 1.0f, 1.0f);
        Korvane::Scripts::Scenes::Common::Random::ResetCategoryState(
            Korvane::Scripts::Scenes::Common::Random::Category::Common, 7);
    }

    // Replaces the item table with the store items and `extraRows`; call before the first record
    // read.
    void WriteItems(const std::string& extraRows) {
        Write("MasterData/item_list.asset",
              "id,no,how_to_get,name_ja,name_en,rarity,category,customer,price,count_to_sell,bonus_norm,"
              "bonus_category,bonus_value,upgrade_dungeon,material,description_ja,description_en\n"
              "41,1,Dungeon1,剣,Sword,1,Food,1,120,4,10,Energy,3,20,2,説明,A sword.\n"
              "42,2,Dungeon1,盾,Shield,1,Other,1,50,3,10,Energy,3,0,1,説明,A shield.\n"
              "43,3,Dungeon1,杖,Staff,1,Food,1,100,7,10,Energy,3,0,0,説明,A staff.\n"
              "44,4,Dungeon1,石,Stone,1,Other,1,10,20,10,Energy,3,0,0,説明,A stone.\n"
              "45,5,Dungeon1,薬,Potion,1,Other,1,30,2,10,Energy,3,0,0,説明,A potion.\n"
              "46,6,Dungeon1,草,Grass,1,Other,1,8,1,10,Energy,3,0,0,説明,Grass.\n" +
                  extraRows);
    }

    // Customer, Fever and Making multipliers; the other badges are 1. Forgets the loaded tables.
    void WriteBadges(float customer, float fever, float making) {
        std::string sheet = "id,name_ja,name_en,description_ja,description_en,multiplier\n";
        const float multipliers[] = {customer, fever, 1.0f, 1.0f, making, 1.0f};
        for (int id = 1; id <= 6; ++id) {
            sheet += std::to_string(id) + ",b,b,d,d," + std::to_string(multipliers[id - 1]) + "\n";
        }
        Write("MasterData/badge_list.asset", sheet);
        Korvane::Scripts::MasterData::MD::Reset();
    }
    // The game's own badges (Customer 1.25, Fever 1.5).
    void UseShippedBadges() {
        CopyShipped("MasterData/badge_list.asset");
        Korvane::Scripts::MasterData::MD::Reset();
    }

    static void FinishTutorial() {
        using Korvane::Scripts::Scenes::Common::TutorialPlayer;
        TutorialPlayer::SetPlayed(TutorialPlayer::TutorialKind::TutorialFinish);
    }

    // Puts `amount` of the item on the table with a fresh count-to-sell, without the storage.
    static void PutOnTable(int tableId, int itemId, int amount) {
        using Korvane::Scripts::MasterData::MD;
        Korvane::Scripts::SaveData::Save::StoreTables().SetItem(tableId, itemId, amount,
                                                                MD::Item().GetData(itemId).CountToSell());
    }

    void CopyShipped(const std::string& address) {
        std::ifstream in(std::filesystem::path(MARQUET_SOURCE_ASSETS) / address, std::ios::binary);
        Write(address, std::string(std::istreambuf_iterator<char>(in), {}));
    }
};

} // namespace store_testing
