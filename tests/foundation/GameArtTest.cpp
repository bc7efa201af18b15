/*
 * Checks that the shipped pictures match the names and ids the game will ask for. Ids are read
 * from the master data tables, turned into sprite names, and looked up in the main atlas; lists of
 * frames go through one shared check. New rows in those tables are therefore covered without
 * touching the tests, but they need their pictures to pass.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetSystem.h"
#include "engine/assets/CsvTable.h"
#include "foundation/SpriteManager.h"
#include "harness/EngineFixture.h"

namespace {

using Korvane::Scripts::Utility::SpriteManager;

// The game's own content: the frame lists the animators play are found in the main atlas under
// the names they ask for, and each list steps through pictures of one size.
class GameArtTest : public engine::testing::EngineFixture {
protected:
    // Returns the ids sorted and without duplicates. A missing column or a cell that does not
    // start with a number throws, which fails the test instead of skipping the row.
    std::vector<int> Ids(const std::string& table, const std::string& column) {
        const engine::CsvTable csv = engine::Assets().LoadCsv("MasterData/" + table);
        std::set<int> ids;
        for (const auto& row : csv.rows) ids.insert(std::stoi(row.at(csv.ColumnIndex(column).value())));
        return {ids.begin(), ids.end()};
    }

    // Every frame is a picture with a file; all frames of the list share the first one's size and
    // no two neighbours are the same picture.
    void ExpectFrames(const std::vector<std::string>& names) {
        // `names` must not be empty. The trace adds the first name to each failure below, which
        // tells the lists apart.
        SCOPED_TRACE(names.front());
        std::shared_ptr<const engine::Sprite> first, previous;
        for (const std::string& name : names) {
            const auto sprite = SpriteManager::GetAtlasSprite(name);
            // A fatal failure leaves only this helper; the caller goes on with its next list, so
            // one run reports every incomplete list.
            ASSERT_NE(sprite, nullptr) << name;
            // A sprite with an empty path has no file behind it, so a non-null result alone is not
            // enough.
            EXPECT_FALSE(sprite->path().empty()) << name << " is a placeholder";
            if (!first) first = sprite;
            EXPECT_EQ(sprite->width(), first->width()) << name;
            EXPECT_EQ(sprite->height(), first->height()) << name;
            if (previous) {
                // Only neighbours are compared, so a walk may return to an earlier picture: A, B,
                // A, C passes, while A, A, B, C fails.
                EXPECT_NE(sprite->path(), previous->path()) << name;
            }
            previous = sprite;
        }
    }

    // Frames count from 1: "chara_7_" and "down" give "chara_7_down_1" to "chara_7_down_4".
    static std::vector<std::string> Walk(const std::string& prefix, const std::string& direction) {
        std::vector<std::string> out;
        for (int f = 1; f <= 4; ++f) out.push_back(prefix + direction + "_" + std::to_string(f));
        return out;
    }
};

TEST_F(GameArtTest, EveryWalkerHasFourFramesPerDirectionAtOneSize) {
    // A set, because the same character may appear in more than one table and needs checking once.
    std::set<int> characters;
    for (const auto& [table, column] : std::vector<std::pair<std::string, std::string>>{
             {"customer_list.asset", "chara_id"}, {"shop_list.asset", "chara_id"}, {"soldier_list.asset", "chara_id"},
             {"letter_customer_list.asset", "chara_id"}, {"cm_list.asset", "chara_id"}})
        for (int id : Ids(table, column)) characters.insert(id);
    // Guards against tables that load short, which would let the loops below pass with little
    // checked. Adding or removing a character in the tables means updating this number.
    ASSERT_EQ(characters.size(), 25u);
    std::vector<std::string> prefixes{"adviser_", "player_1_", "player_2_"};
    for (int id : characters) prefixes.push_back("chara_" + std::to_string(id) + "_");
    for (const std::string& prefix : prefixes)
        for (const char* direction : {"down", "up", "left", "right"}) ExpectFrames(Walk(prefix, direction));
}

TEST_F(GameArtTest, MonstersAndBattlersHaveEveryPose) {
    for (int id : Ids("monster_list.asset", "id")) {
        const std::string m = "monster_" + std::to_string(id);
        ExpectFrames({m + "_idle_1", m + "_idle_2", m + "_attack", m + "_damage"});
    }
    // The poses reuse the walk naming, four frames each, as in "battler_7_guard_1".
    for (int id : Ids("soldier_list.asset", "chara_id"))
        for (const char* pose : {"right", "attack", "guard", "left"})
            ExpectFrames(Walk("battler_" + std::to_string(id) + "_", pose));
    for (const char* metal : {"bronze", "silver", "gold"}) {
        std::vector<std::string> coin;
        // Coin frames count from 0 to 5, unlike the walks.
        for (int f = 0; f <= 5; ++f) coin.push_back(std::string("shop_coin_") + metal + "_" + std::to_string(f));
        ExpectFrames(coin);
    }
}

TEST_F(GameArtTest, ItemIconsAreDrawnAtTheListSize) {
    for (int id : Ids("item_list.asset", "id")) {
        const auto icon = SpriteManager::GetAtlasSprite("item_" + std::to_string(id));
        ASSERT_NE(icon, nullptr) << id;
        EXPECT_EQ(icon->width(), 96) << id;
        EXPECT_EQ(icon->height(), 96) << id;
    }
    // The single pictures are found under the ".png" names the game asks for.
    for (const char* name : {"ending_1", "ending_2", "store_wall_1", "store_floor_6", "dungeon_bg_7_3", "shop_master_4"})
        EXPECT_NE(SpriteManager::GetSprite(name), nullptr) << name;
}

}  // namespace
