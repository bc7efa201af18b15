/*
 * Holds the shipped master data to the rules that the game code relies on without checking: rows
 * that others refer to exist, ids and levels run without gaps, and each part of the content can be
 * reached. The tables are read through MD, and ids are resolved either with ContainsData or with
 * the extension lookups, which are expected to throw on an unknown id. Loops name the row in a
 * trace or message, so a failure points at the content to correct. A change to the data that
 * breaks a test here would otherwise surface as a fault during play.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "data/master/MD.h"
#include "data/master/MasterDataExtensions.h"
#include "engine/l10n/Localization.h"
#include "foundation/ColorPicker.h"
#include "harness/EngineFixture.h"

namespace {

using namespace Korvane::Scripts::MasterData;
using namespace Korvane::Scripts::Scenes::Common;
using Korvane::Scripts::Language;
using Types::InteriorCategory;
using Types::SpawnCategory;

// The game's own content, loaded through MD, against the rules the code takes for granted.
class MasterDataContentTest : public engine::testing::EngineFixture {};

// The bounds are minimums, so adding content does not break the test, while a table that fails to
// load or is cut short does.
TEST_F(MasterDataContentTest, EveryTableLoads) {
    EXPECT_GT(MD::Item().GetDataCount(), 60);
    EXPECT_GE(MD::Recipe().GetDataCount(), 30);
    EXPECT_GT(MD::Soldier().GetDataCount(), 0);
    EXPECT_GT(MD::SoldierMessage().GetDataCount(), 0);
    EXPECT_GT(MD::Shop().GetDataCount(), 0);
    EXPECT_GT(MD::ShopMessage().GetDataCount(), 0);
    EXPECT_GT(MD::ShopMaterials().GetDataCount(), 0);
    EXPECT_GT(MD::ShopProducts().GetDataCount(), 0);
    EXPECT_GT(MD::Customer().GetDataCount(), 0);
    EXPECT_GT(MD::CustomerMessage().GetDataCount(), 0);
    EXPECT_GT(MD::Badge().GetDataCount(), 0);
    EXPECT_GT(MD::Dungeon().GetDataCount(), 0);
    EXPECT_GT(MD::DungeonStage().GetDataCount(), 0);
    EXPECT_GT(MD::DungeonItem().GetDataCount(), 0);
    EXPECT_GT(MD::Monster().GetDataCount(), 0);
    EXPECT_GT(MD::SpawnTable().GetDataCount(), 0);
    EXPECT_GT(MD::Exp().GetDataCount(), 0);
    EXPECT_GT(MD::StoreRank().GetDataCount(), 0);
    EXPECT_GT(MD::TableUpgrade().GetDataCount(), 0);
    EXPECT_GT(MD::TableStock().GetDataCount(), 0);
    EXPECT_GT(MD::Interior().GetDataCount(), 0);
    EXPECT_GE(MD::Letter().GetDataCount(), 20);
    EXPECT_GE(MD::LetterCustomer().GetDataCount(), 8);
    EXPECT_GT(MD::Achievement().GetDataCount(), 0);
    EXPECT_GT(MD::CMMessage().GetDataCount(), 0);
}

TEST_F(MasterDataContentTest, StoreRanksAndTableLevels) {
    // Rows are fetched by number, so the id and the rank must be the same value.
    for (int rank = 1; rank <= 7; ++rank) {
        const StoreRankData& row = MD::StoreRank().GetData(rank);
        EXPECT_EQ(row.Rank().IntValue(), rank);
        // Compared by address: the lookup by rank must lead to the very same row as the lookup by
        // id.
        EXPECT_EQ(MD::StoreRank().GetRankData(StoreRank(rank)), &row);
        EXPECT_LE(row.Popularity().IntValue(), 99'999);
        // Sales and popularity may stay level between ranks but must not fall, or a store could
        // qualify for a rank without qualifying for the one before it. The last rank has no next
        // row, which is checked after the loop.
        if (rank < 7) {
            const StoreRankData* next = MD::StoreRank().GetNextRankData(StoreRank(rank));
            ASSERT_NE(next, nullptr);
            EXPECT_GE(next->Sales(), row.Sales());
            EXPECT_GE(next->Popularity(), row.Popularity());
        }
    }
    EXPECT_EQ(MD::StoreRank().GetNextRankData(StoreRank(7)), nullptr);
    for (int level = 1; level <= 6; ++level) {
        EXPECT_GE(MD::TableUpgrade().GetAmount(TableLevel(level)), 1);
        // The price is that of moving on from this level, so the last level is left out.
        if (level < 6) {
            EXPECT_GT(MD::TableUpgrade().GetPrice(TableLevel(level)).IntValue(), 0);
        }
    }
    EXPECT_EQ(MD::TableUpgrade().GetAmount(TableLevel(6)), 6);
    for (int level = 1; level <= 21; ++level) {
        const int stock = MD::TableStock().GetStock(TableStockLevel(level));
        EXPECT_GE(stock, 1);
        // The largest stock allowed by this check is 939, which leaves room for 60 more within
        // three digits.
        EXPECT_LE(stock + 60, 999) << "level " << level;
        if (level < 21) {
            EXPECT_GT(MD::TableStock().GetPrice(TableStockLevel(level)).IntValue(), 0);
        }
    }
}

TEST_F(MasterDataContentTest, ItemsGiveBonusesAndEveryShopItemHasItsRecipe) {
    EXPECT_TRUE(MD::Item().ContainsData(1));
    std::set<int> customerCategories;
    // Gathered first, so that each item can be checked against the customers who actually exist.
    for (const auto& customer : MD::Customer().GetAllData()) customerCategories.insert(customer.Category());
    std::set<int> categories, howToGet, bonusKinds;
    for (const auto& item : MD::Item().GetAllData()) {
        SCOPED_TRACE("item " + std::to_string(item.Id()));
        categories.insert(static_cast<int>(item.Category()));
        howToGet.insert(static_cast<int>(item.HowToGet()));
        bonusKinds.insert(static_cast<int>(item.BonusCategory()));
        EXPECT_NE(item.CustomerCategory(), 6) << "category 6 is the bonus customer's";
        EXPECT_GE(item.BonusNorm(), 1);
        // The kind is checked as a number because a value read from data can lie outside the enum.
        // The call below then shows that the bonus calculation accepts it.
        const int kind = static_cast<int>(item.BonusCategory());
        EXPECT_GE(kind, 1);
        EXPECT_LE(kind, 7);
        EXPECT_NO_THROW(item.GetMultipliedBonusValue(6.0f, true));
        EXPECT_TRUE(customerCategories.contains(item.CustomerCategory()));
        EXPECT_FALSE(item.Name().Get(Language::Japanese).empty());
        EXPECT_FALSE(item.Name().Get(Language::English).empty());
        EXPECT_FALSE(item.Description().Get(Language::English).empty());
        // One number holds two kinds of source. Values 1 to 7 are dungeon ids, and higher ones are
        // a shop id plus 7, so 8 is shop 1 and 11 is shop 4. An eighth dungeon would collide with
        // the first shop.
        if (static_cast<int>(item.HowToGet()) > 7) {
            const RecipeData& recipe = MD::Recipe().GetDataByItemId(item.Id());
            EXPECT_EQ(recipe.ShopId(), static_cast<int>(item.HowToGet()) - 7);
        } else {
            EXPECT_TRUE(MD::Dungeon().ContainsData(static_cast<int>(item.HowToGet())));
        }
        // The upgrade dungeon is looked up just for items that can be upgraded; for the others the
        // id need not name a row.
        if (item.CanUpgradeBonus()) {
            EXPECT_NO_THROW(MasterDataExtensions::ToDungeonData(item.BonusUpgradeDungeonId()));
        }
    }
    // Every category, every way of obtaining and every bonus kind is in the game.
    EXPECT_EQ(categories, (std::set<int>{1, 2, 3}));
    // Whole sets are compared, so this fails both for a source that gives no item and for a value
    // outside the range.
    EXPECT_EQ(howToGet, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(bonusKinds, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
}

// The item ids that the monsters of a dungeon drop, as the collecting rules gather them.
std::set<int> DungeonDrops(int dungeonId) {
    std::set<int> drops;
    // A set is built because several monsters may drop the same item.
    for (const auto* spawn : MD::SpawnTable().GetDataByDungeonId(dungeonId)) {
        const MonsterData& monster = MasterDataExtensions::ToMonsterData(spawn->MonsterId());
        drops.insert(monster.NormalDropItemId());
        // Zero means that the monster has no rare drop and must not enter the set as an item. The
        // normal drop has no such exception.
        if (monster.RareDropItemId() != 0) drops.insert(monster.RareDropItemId());
    }
    return drops;
}

// The item table and the monster table each tell where an item comes from, and they have to agree.
// An item that claims a dungeon where nothing drops it could never be obtained.
TEST_F(MasterDataContentTest, DungeonItemsDropInTheirDungeonAndFeedTheRecipes) {
    for (const auto& item : MD::Item().GetAllData()) {
        const int how = static_cast<int>(item.HowToGet());
        if (how <= 7) {
            EXPECT_TRUE(DungeonDrops(how).contains(item.Id())) << "item " << item.Id() << " of dungeon " << how;
        }
    }
    for (const auto& recipe : MD::Recipe().GetAllData()) {
        for (const auto& [material, amount] : recipe.GetMaterials()) {
            const int how = static_cast<int>(MasterDataExtensions::ToItemData(material).HowToGet());
            // Materials come straight from dungeons, so no recipe needs the product of another
            // one. Code that works out what a recipe takes has no chain to follow and no loop to
            // fear.
            EXPECT_LE(how, 7) << "recipe " << recipe.Id() << " takes item " << material << ", which no dungeon gives";
        }
    }
}

TEST_F(MasterDataContentTest, RecipesLettersAndShops) {
    for (const auto& recipe : MD::Recipe().GetAllData()) {
        SCOPED_TRACE("recipe " + std::to_string(recipe.Id()));
        EXPECT_NO_THROW(MasterDataExtensions::ToShopData(recipe.ShopId()));
        // A round trip through the item id. If two recipes made the same item, the lookup could
        // return just one of them and the other would fail here.
        EXPECT_EQ(MD::Recipe().GetDataByItemId(recipe.ItemId()).Id(), recipe.Id());
        EXPECT_FALSE(recipe.GetMaterials().empty());
        for (const auto& [material, amount] : recipe.GetMaterials()) {
            EXPECT_NO_THROW(MasterDataExtensions::ToItemData(material));
            // An amount of zero would list a material that the recipe does not use up.
            EXPECT_GE(amount, 1);
        }
    }
    bool secret = false;
    for (const auto& recipe : MD::Recipe().GetAllData()) secret = secret || recipe.IsSecret();
    EXPECT_TRUE(secret) << "the top rank opens secret recipes";
    for (int shop = 1; shop <= 4; ++shop) {
        EXPECT_NO_THROW(MD::Shop().GetData(shop));
        // The order of this list matters, since its first entry is the recipe given at the start.
        const auto recipes = MD::Recipe().GetDataByShopId(shop);
        // Fatal, because front() on an empty list is undefined behaviour.
        ASSERT_GE(recipes.size(), 2u) << "shop " << shop;
        // The first one is given on a new game, so it is an ordinary recipe open from the start.
        EXPECT_FALSE(recipes.front()->IsSecret());
        EXPECT_TRUE(recipes.front()->UnlockFriendship() == ShopFriendship(0));
        EXPECT_FALSE(MD::ShopMaterials().GetShopMaterials(shop).empty()) << "shop " << shop;
        EXPECT_FALSE(MD::ShopProducts().GetShopProducts(shop).empty()) << "shop " << shop;
        // The lines are searched by hand for one that belongs to the shop, as a single line is
        // enough.
        bool hasLine = false;
        for (const auto& line : MD::ShopMessage().GetAllData()) hasLine = hasLine || line.ShopId() == shop;
        EXPECT_TRUE(hasLine) << "shop " << shop;
    }
    std::set<int> senders;
    for (const auto& letter : MD::Letter().GetAllData()) {
        SCOPED_TRACE("letter " + std::to_string(letter.Id()));
        // A letter asks for an item that a shop can make, so a recipe must exist for it; a plain
        // dungeon item would not pass.
        EXPECT_NO_THROW(MD::Recipe().GetDataByItemId(letter.ItemId()));
        EXPECT_NO_THROW(MD::LetterCustomer().GetData(letter.LetterCustomerId()));
        senders.insert(letter.LetterCustomerId());
        for (int required : letter.RequiredLetterIds()) {
            // Zero marks an unused prerequisite slot.
            if (required != 0) {
                // Fatal, because the row is read on the next line.
                ASSERT_TRUE(MD::Letter().ContainsData(required));
                const int requiredRank = MD::Letter().GetData(required).RequiredRank().IntValue();
                // A letter must not name a lower rank than its prerequisite: one marked rank 3
                // that needs a rank 4 letter could not arrive at the rank it states.
                EXPECT_LE(requiredRank, letter.RequiredRank().IntValue()) << "prerequisite " << required;
            }
        }
    }
    EXPECT_GE(senders.size(), 8u);
}

TEST_F(MasterDataContentTest, EveryLetterArrivesOnTheWayToTheTopRank) {
    // Rank by rank, fulfil every letter that can be posted until none is left; the story must
    // leave no letter behind (a prerequisite of a higher rank or a loop would).
    std::set<int> fulfilled;
    for (int rank = 1; rank <= 7; ++rank) {
        // The passes repeat because a letter can stand in the table before the one it needs. If
        // letter 2 needs letter 5, the first pass takes 5 and the second takes 2. The loop ends
        // when a whole pass adds nothing, which must happen since letters are never removed from
        // the set.
        for (bool progress = true; progress;) {
            progress = false;
            for (const auto& letter : MD::Letter().GetAllData()) {
                if (fulfilled.contains(letter.Id()) || letter.RequiredRank().IntValue() > rank) continue;
                bool ready = true;
                for (int required : letter.RequiredLetterIds()) {
                    // Once one prerequisite is missing the value stays false, whatever the later
                    // slots say.
                    ready = ready && (required == 0 || fulfilled.contains(required));
                }
                // Letters already in the set were skipped above, so the insertion succeeds and
                // progress is set to true. It is never put back to false by a later letter in the
                // same pass.
                if (ready) progress = fulfilled.insert(letter.Id()).second;
            }
        }
    }
    // Two letters that need each other would never become ready and would be named here.
    for (const auto& letter : MD::Letter().GetAllData()) {
        EXPECT_TRUE(fulfilled.contains(letter.Id())) << "letter " << letter.Id() << " is never posted";
    }
}

TEST_F(MasterDataContentTest, CustomersAndTheirLines) {
    // The ids 1 to 16 must have no gap, since any of them can be picked as a passer-by.
    for (int id = 1; id <= 16; ++id) EXPECT_NO_THROW(MasterDataExtensions::ToCustomerData(id));
    const CustomerData* bonus = nullptr;
    for (const auto& customer : MD::Customer().GetAllData()) {
        if (customer.Category() == 6) {
            bonus = &customer;
            break;
        }
    }
    // Fatal, as the pointer is used next.
    ASSERT_NE(bonus, nullptr);
    EXPECT_GT(bonus->Id(), 16) << "the bonus customer must not walk by as a passer-by";
    // The bonus customer is included, so it needs lines for the same four occasions as the others.
    for (const auto& customer : MD::Customer().GetAllData()) {
        for (auto category : {Types::CustomerMessageCategory::Enter, Types::CustomerMessageCategory::Buy,
                              Types::CustomerMessageCategory::Exit, Types::CustomerMessageCategory::Called}) {
            EXPECT_FALSE(MD::CustomerMessage().GetDataByCategory(customer.Id(), category).empty())
                << "customer " << customer.Id() << " category " << static_cast<int>(category);
        }
    }
}

TEST_F(MasterDataContentTest, DungeonsStagesMonstersAndDrops) {
    for (int id = 1; id <= 7; ++id) {
        SCOPED_TRACE("dungeon " + std::to_string(id));
        const DungeonData& dungeon = MasterDataExtensions::ToDungeonData(id);
        const auto stages = MD::DungeonStage().GetDataByDungeon(dungeon.Id());
        // One stage per dungeon, with the same id. This is what lets code look up spawn rows with
        // a dungeon id although they are fetched by stage id here.
        ASSERT_EQ(stages.size(), 1u);
        EXPECT_EQ(stages.front()->Id(), id);
        const auto spawns = MD::SpawnTable().GetDataByDungeonId(stages.front()->Id());
        // Fatal, because the last row is read at the end of the loop.
        ASSERT_FALSE(spawns.empty());
        std::map<SpawnCategory, int> kinds;
        for (const auto* spawn : spawns) {
            const MonsterData& monster = MasterDataExtensions::ToMonsterData(spawn->MonsterId());
            // Counted by the category in the monster's own row, not the one in the spawn row.
            ++kinds[monster.SpawnCategory()];
            EXPECT_TRUE(MD::Item().ContainsData(monster.NormalDropItemId()));
            if (monster.RareDropItemId() != 0) {
                EXPECT_TRUE(MD::Item().ContainsData(monster.RareDropItemId()));
            }
        }
        // Each dungeon fights mobs, then a mini-boss, then its boss.
        EXPECT_GE(stages.front()->MobNumber(), 1);
        EXPECT_GE(stages.front()->MiniBossNumber(), 1);
        EXPECT_GE(stages.front()->BossNumber(), 1);
        // Indexing the map with a kind that never occurred adds it with a count of zero, so a
        // missing kind fails the check and does not throw.
        EXPECT_GT(kinds[SpawnCategory::Mob], 0);
        EXPECT_GT(kinds[SpawnCategory::MiniBoss], 0);
        EXPECT_GT(kinds[SpawnCategory::Boss], 0);
        // The treasure box starts with the rare item of the dungeon's last spawn row.
        EXPECT_NE(MasterDataExtensions::ToMonsterData(spawns.back()->MonsterId()).RareDropItemId(), 0);
    }
    const int monsters = MD::Monster().GetDataCount();
    // Reaching the row count without a gap means that the ids are exactly 1 up to that count, so
    // code may step through them by number.
    for (int id = 1; id <= monsters; ++id) EXPECT_TRUE(MD::Monster().ContainsData(id)) << "monster " << id;
}

TEST_F(MasterDataContentTest, SoldiersLevelsBadgesAndInteriors) {
    using Types::SoldierMessageCondition;
    for (int id = 1; id <= 3; ++id) {
        EXPECT_NO_THROW(MasterDataExtensions::ToPartyMemberData(id));
        // Whatever else happened, a won and a lost quest each find a line of every soldier.
        for (auto outcome : {SoldierMessageCondition::QuestSuccess, SoldierMessageCondition::QuestFailure}) {
            bool found = false;
            for (const auto& line : MD::SoldierMessage().GetAllData()) {
                if (line.SoldierId() != id) continue;
                // A line fits if none of its conditions asks for more than this outcome. One that
                // needs success and something else is rejected, because the other thing might not
                // have happened. A line without conditions fits both outcomes.
                bool fits = true;
                for (auto condition : line.MessageConditions()) {
                    fits = fits && (condition == SoldierMessageCondition::Always || condition == outcome);
                }
                found = found || fits;
            }
            EXPECT_TRUE(found) << "soldier " << id << " outcome " << static_cast<int>(outcome);
        }
    }
    const int top = MD::Exp().GetMaxLevel();
    // Levels are used as row numbers up to the top one, so each row must carry its own number.
    for (int level = 1; level <= top; ++level) EXPECT_EQ(MD::Exp().GetData(level).Level(), level);
    for (int category = 1; category <= 6; ++category) {
        const BadgeData* badge = MD::Badge().GetData(static_cast<BadgeData::Category>(category));
        ASSERT_NE(badge, nullptr) << "badge " << category;
        // A multiplier of zero would wipe out whatever it is applied to.
        EXPECT_GT(badge->Multiplier(), 0.0f);
    }
    for (auto category : {InteriorCategory::WallPaper, InteriorCategory::Floor, InteriorCategory::Mat,
                          InteriorCategory::Furniture}) {
        const auto pieces = MD::Interior().GetDataWithCategory(category);
        ASSERT_GE(pieces.size(), 5u);
        // The set is made anew for each category, so numbers must be unique within a category but
        // may repeat between categories.
        std::set<int> numbers;
        bool freeFirst = false;
        for (const auto* piece : pieces) {
            EXPECT_TRUE(numbers.insert(piece->No()).second) << "number " << piece->No() << " twice";
            // Number 1 must cost nothing, as a new game has it from the start. The flag also stays
            // false if no piece has that number.
            if (piece->No() == 1) freeFirst = piece->Price().IntValue() <= 0;
        }
        EXPECT_TRUE(freeFirst) << "category " << static_cast<int>(category);
    }
    for (const char* name : {"NoStockColor", "BonusEnabledColor", "BonusUpgradeGaugeColor"}) {
        // White is taken as the sign of a name that was not found, so none of these colors may
        // itself be white.
        EXPECT_FALSE(Korvane::Scripts::Utility::ColorPicker::Pick(name) == engine::Color::white()) << name;
    }
}

TEST_F(MasterDataContentTest, AchievementsNameExistingRows) {
    using Types::AchievementCategory;
    std::set<AchievementCategory> present;
    for (const auto& a : MD::Achievement().GetAllData()) {
        SCOPED_TRACE("achievement " + std::to_string(a.Id()));
        present.insert(a.Category());
        // What this number points to depends on the category, so each case checks a different
        // table. A dungeon clear refers to a stage row, while the item and challenge ones refer to
        // the dungeon itself.
        const int sub = a.SubCategory();
        switch (a.Category()) {
        case AchievementCategory::DungeonClear: EXPECT_TRUE(MD::DungeonStage().ContainsData(sub)); break;
        case AchievementCategory::DungeonItemAll:
        case AchievementCategory::ChallengeModeClear: EXPECT_TRUE(MD::Dungeon().ContainsData(sub)); break;
        case AchievementCategory::ItemGetCount:
        case AchievementCategory::ItemSellCount: EXPECT_TRUE(MD::Item().ContainsData(sub)); break;
        case AchievementCategory::SoldierLevel:
        case AchievementCategory::SameSoldier9: EXPECT_TRUE(MD::Soldier().ContainsData(sub)); break;
        case AchievementCategory::ShopFriendshipMax:
        case AchievementCategory::ShopRecipeAll: EXPECT_TRUE(MD::Shop().ContainsData(sub)); break;
        case AchievementCategory::Letter: EXPECT_TRUE(MD::Letter().ContainsData(sub)); break;
        // The number is not checked for the remaining categories.
        default: break;
        }
        if (a.Category() == AchievementCategory::NewGamePlusCount) {
            EXPECT_TRUE(a.Secret());
        }
    }
    // The other direction: each category has at least one achievement, so a rule for it in code is
    // not left without content.
    for (int category = 1; category <= 33; ++category) {
        EXPECT_TRUE(present.contains(static_cast<AchievementCategory>(category))) << "category " << category;
    }
}

TEST_F(MasterDataContentTest, TermsReadInBothLanguages) {
    // The texts the master data asks for, through the game's own term lookup.
    for (const char* language : {"Japanese", "English"}) {
        // Fatal, since the lookups below would otherwise read the texts of the wrong language.
        ASSERT_TRUE(engine::L10n().SetCurrentLanguage(language)) << language;
        for (const char* key : {"Item/Popularity1", "Item/Popularity6", "Interior/Furniture", "Reward/FirstAttack",
                                "LetterWindow/Complete"}) {
            const std::string* text = engine::L10n().Find(key);
            // Find returns null for an unknown term, so the pointer is checked before the text is
            // read.
            ASSERT_NE(text, nullptr) << key << " in " << language;
            EXPECT_FALSE(text->empty());
        }
    }
    // The language is still English here, the last one set by the loop.
    const std::string* complete = engine::L10n().Find("LetterWindow/Complete");
    ASSERT_NE(complete, nullptr);
    EXPECT_NE(complete->find('\n'), std::string::npos);  // a quoted cell spanning lines
    // The placeholder has to survive loading, or the value meant for it would not appear in the
    // text.
    EXPECT_NE(complete->find("{1}"), std::string::npos);
}

} // namespace
