#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "data/master/MD.h"
#include "engine/assets/AssetSystem.h"
#include "harness/EngineFixture.h"

namespace master_data_testing {

// A fresh engine whose content folder is a temporary directory the test fills with small sheets.
class MasterDataFixture : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        _root = rt->dataDir() / "content";
        std::filesystem::create_directories(_root / "MasterData");
        engine::Assets().SetRoot(_root);
    }

    // Writes a sheet at its address, e.g. Write("MasterData/item_list.asset", "id,...\n1,...\n").
    void Write(std::string_view address, std::string_view text) {
        std::filesystem::create_directories((_root / std::filesystem::path(address)).parent_path());
        std::ofstream out(_root / std::filesystem::path(address), std::ios::binary | std::ios::trunc);
        out << text;
    }
    void Remove(std::string_view address) { std::filesystem::remove(_root / std::filesystem::path(address)); }

    const std::filesystem::path& root() const { return _root; }

private:
    std::filesystem::path _root;
};

// Header of the item sheet and one row with the given id, number and how-to-get value.
inline constexpr std::string_view ItemHeader =
    "id,no,how_to_get,name_ja,name_en,rarity,category,customer,price,count_to_sell,bonus_norm,"
    "bonus_category,bonus_value,upgrade_dungeon,material,description_ja,description_en\n";

inline std::string ItemRow(int id, std::string_view howToGet = "Dungeon1", std::string_view bonus = "Energy",
                           int bonusValue = 3, int countToSell = 1, std::string_view price = "100") {
    return std::to_string(id) + "," + std::to_string(id) + "," + std::string(howToGet) + ",名前" + std::to_string(id) +
           ",Name " + std::to_string(id) + ",1,Food,1," + std::string(price) + "," + std::to_string(countToSell) +
           ",10," + std::string(bonus) + "," + std::to_string(bonusValue) + ",0,0,説明,Description\n";
}

} // namespace master_data_testing
