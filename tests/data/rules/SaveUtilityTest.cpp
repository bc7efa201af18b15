/*
 * Checks how the SaveUtility functions read and change the save records: the bonus factors taken
 * from the play count, the posting of letters, and the start and restart of a game. A test writes
 * master tables, puts the records into a state through the static Save accessors, makes its call
 * and reads the same records back, so the setup has to be finished before the call. The fixture
 * for a restarted game builds on the plain one: it starts a game and fills the records with values
 * from which the expected totals follow.
 */
#include "data/rules/SaveUtility.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "data/master/MD.h"
#include "data/save/Save.h"
#include "data/save/records/RecordsFixture.h"
#include "engine/core/KeyNotFoundException.h"
#include "engine/core/TimeSpan.h"
#include "engine/storage/DataFolder.h"

namespace {

using namespace Korvane::Scripts::SaveData;
using namespace Korvane::Scripts::SaveData::SaveData;
using namespace Korvane::Scripts::Scenes::Common;
using Korvane::Scripts::Scenes::Main::SaveUtility;
using engine::TimeSpan;
using records_testing::RecordsFixture;
using SaveValue::SaveValueContainer;

class SaveUtilityTest : public RecordsFixture {
protected:
    void SetUp() override {
        RecordsFixture::SetUp();
        WriteSmallWorld();
    }

    // Letters 51 to 55 ask for items whose recipes are, unless a test changes it: 51 hidden (its
    // shop's friendship is too low), 52 and 54 bought, 53 on show, 55 hidden (secret).
    void WritePostingLetters(const std::string& extraRows = "") {
        std::string sheet =
            "id,letter_customer_id,title_ja,title_en,message_ja,message_en,success_ja,success_en,failure_ja,"
            "failure_en,item_id,money,popularity,required_rank,required_letter_1,required_letter_2\n";
        for (const auto& [id, item] : std::vector<std::pair<int, int>>{{51, 2}, {52, 5}, {53, 1}, {54, 5}, {55, 9}}) {
            sheet += std::to_string(id) + ",1,題,Title,本文,Text,成功,Yes,失敗,No," + std::to_string(item) + ",100,2,1,0,0\n";
        }
        Write("MasterData/letter_list.asset", sheet + extraRows);
        // Recipe 12 makes item 5, so this one purchase turns letters 52 and 54 into letters of a
        // bought recipe.
        Save::Recipes().SetPurchased(12, true);
    }

    // Walks the letter table, not the save record, so a posted id that the current table lacks
    // does not show up. The set sorts the ids, so tests may name them in whatever order they like.
    static std::set<int> Posted() {
        std::set<int> posted;
        for (const auto& letter : Korvane::Scripts::MasterData::MD::Letter().GetAllData()) {
            if (Save::Letters().IsPosted(letter.Id())) posted.insert(letter.Id());
        }
        return posted;
    }
};

TEST_F(SaveUtilityTest, PlayCountMultipliers) {
    struct Case {
        int playCount;
        float itemBonus;
        int bonusCustomer;
    };
    // The item bonus is 1 + 0.5 x (count - 1), held between 1 and 6: count 4 gives 2.5 and count
    // 11 reaches 6.0. The customer factor is the count itself, held between 1 and 4. These halves
    // are exact in a float, so comparing with EXPECT_EQ works.
    for (const Case& c : {Case{0, 1.0f, 1}, Case{1, 1.0f, 1}, Case{2, 1.5f, 2}, Case{3, 2.0f, 3}, Case{4, 2.5f, 4},
                          Case{10, 5.5f, 4}, Case{11, 6.0f, 4}, Case{20, 6.0f, 4}, Case{-3, 1.0f, 1}}) {
        Save::Log().SetGameplayCount(c.playCount);
        EXPECT_EQ(SaveUtility::GetItemBonusMultiplier(), c.itemBonus) << c.playCount;
        EXPECT_EQ(SaveUtility::GetBonusCustomerMultiplier(), c.bonusCustomer) << c.playCount;
    }
    // Count 0 means that no game has been started yet; OnStartGame raises it to 1. Count 1 is thus
    // neither a first game nor a new game plus, which begins at 2.
    Save::Log().SetGameplayCount(0);
    EXPECT_TRUE(SaveUtility::IsFirstGame());
    EXPECT_FALSE(SaveUtility::IsNewGamePlus());
    Save::Log().SetGameplayCount(1);
    EXPECT_FALSE(SaveUtility::IsFirstGame());
    EXPECT_FALSE(SaveUtility::IsNewGamePlus());
    Save::Log().SetGameplayCount(2);
    EXPECT_TRUE(SaveUtility::IsNewGamePlus());
}

TEST_F(SaveUtilityTest, LettersArriveOnlyOnceTheWaitIsOverTenMinutes) {
    auto& letters = Save::Letters();
    // The limit itself is not enough: at exactly ten minutes nothing is posted and the wait keeps
    // its value, so it can go on growing.
    letters.SetWaitTime(TimeSpan::FromMinutes(10));
    SaveUtility::PostLetterIfNeeded(false);
    EXPECT_TRUE(Posted().empty());
    EXPECT_EQ(letters.GetWaitTime(), TimeSpan::FromMinutes(10));

    letters.SetWaitTime(TimeSpan::FromSeconds(601));
    SaveUtility::PostLetterIfNeeded(false);
    EXPECT_EQ(Posted(), (std::set<int>{4, 2, 7}));
    EXPECT_EQ(letters.GetWaitTime(), TimeSpan::Zero());
    for (int id : {4, 2, 7}) {
        EXPECT_TRUE(letters.IsNew(id));
        EXPECT_EQ(letters.GetPostedTime(id), clock().UtcNow());
    }
}

TEST_F(SaveUtilityTest, AForcedPostingWithNothingToPostStillRestartsTheWait) {
    // Fulfilled letters are not posted again, so clearing these three leaves no candidate. The
    // forced call ignores that only three of the ten minutes have passed, and it resets the wait
    // although it posts nothing.
    for (int id : {4, 2, 7}) Save::Letters().SetCleared(id, true);
    Save::Letters().SetWaitTime(TimeSpan::FromMinutes(3));
    SaveUtility::PostLetterIfNeeded(true);
    EXPECT_TRUE(Posted().empty());
    EXPECT_EQ(Save::Letters().GetWaitTime(), TimeSpan::Zero());
}

TEST_F(SaveUtilityTest, ThreeLettersAtMostThoseOfCraftableItemsFirst) {
    WritePostingLetters();
    // Keys 2, 0, 1, 0, 2: both bought ones, then the one on show.
    for (int run = 0; run < 8; ++run) {
        // Letters already posted are no candidates, so each run has to empty the mailbox first.
        // From the same five candidates, the eight runs must then make the same choice.
        for (int id = 51; id <= 55; ++id) Save::Letters().SetPosted(id, false);
        SaveUtility::PostLetterIfNeeded(true);
        EXPECT_EQ(Posted(), (std::set<int>{52, 53, 54}));
    }
}

TEST_F(SaveUtilityTest, ThePostingPreferenceFollowsTheRecipesState) {
    WritePostingLetters();
    // Takes letters 52 and 54 out of the bought group, so that the purchase of recipe 10 below
    // leaves letter 55 alone in it.
    Save::Recipes().SetPurchased(12, false);
    // Letter 51's recipe shows once its shop's friendship reaches 2; letter 55's secret one at rank 7.
    Save::Shops().SetFriendship(3, ShopFriendship(2));
    Save::Store().SetRank(StoreRank(7));
    Save::Recipes().SetPurchased(10, true);
    SaveUtility::PostLetterIfNeeded(true);
    const auto posted = Posted();
    EXPECT_TRUE(posted.contains(55)) << "the bought recipe comes first";
    EXPECT_EQ(posted.size(), 3u);
}

TEST_F(SaveUtilityTest, APostedOrFulfilledLetterIsNoCandidate) {
    WritePostingLetters();
    // Letter 52 is already in the mailbox and letter 54 is marked fulfilled below, so both drop
    // out although their bought recipe would put them first.
    Save::Letters().SetPosted(52, true);
    const auto postedAt = clock().UtcNow();
    Save::Letters().SetCleared(54, true);
    // Moves the clock on so that a second posting of letter 52 would show as a later posted time.
    clock().AdvanceSeconds(60);
    SaveUtility::PostLetterIfNeeded(true);
    // Candidates 51, 53, 55 with keys 2, 1, 2: all three fit.
    EXPECT_EQ(Posted(), (std::set<int>{51, 52, 53, 55}));
    // Four letters are in the mailbox now: the limit of three counts what one call adds, not what
    // is there already.
    EXPECT_EQ(Save::Letters().GetPostedTime(52), postedAt) << "a letter in the mailbox is not posted again";
    EXPECT_FALSE(Save::Letters().IsPosted(54));
}

TEST_F(SaveUtilityTest, LettersWaitForTheirRankAndTheLettersBeforeThem) {
    // Letter 56 needs rank 3, letter 57 names letter 58 in its second required column, and letter
    // 58 needs only rank 1. A 0 in those columns stands for no required letter.
    WritePostingLetters("56,1,題,Title,本文,Text,成功,Yes,失敗,No,5,100,2,3,0,0\n"
                        "57,1,題,Title,本文,Text,成功,Yes,失敗,No,5,100,2,1,0,58\n"
                        "58,1,題,Title,本文,Text,成功,Yes,失敗,No,5,100,2,1,0,0\n");
    for (int id : {51, 52, 53, 54, 55}) Save::Letters().SetCleared(id, true);
    SaveUtility::PostLetterIfNeeded(true);
    EXPECT_EQ(Posted(), (std::set<int>{58}));

    // Takes letter 58 out of the mailbox and marks it fulfilled, which opens letter 57, while rank
    // 3 opens letter 56. Being fulfilled also keeps letter 58 itself from coming back.
    Save::Letters().SetPosted(58, false);
    Save::Letters().SetCleared(58, true);
    Save::Store().SetRank(StoreRank(3));
    SaveUtility::PostLetterIfNeeded(true);
    EXPECT_EQ(Posted(), (std::set<int>{56, 57}));
}

TEST_F(SaveUtilityTest, ALetterWhoseItemNoRecipeMakesIsATableError) {
    // Item 77 is made by no recipe, so the letter cannot be given a preference. The call throws
    // instead of quietly skipping the row.
    Write("MasterData/letter_list.asset",
          "id,letter_customer_id,title_ja,title_en,message_ja,message_en,success_ja,success_en,failure_ja,"
          "failure_en,item_id,money,popularity,required_rank,required_letter_1,required_letter_2\n"
          "1,1,題,Title,本文,Text,成功,Yes,失敗,No,77,100,2,1,0,0\n");
    EXPECT_THROW(SaveUtility::PostLetterIfNeeded(true), engine::KeyNotFoundException);
}

TEST_F(SaveUtilityTest, ANewGameOwnsTheFreeInteriorsAndEachShopsFirstRecipe) {
    Save::DoLoad();
    SaveUtility::OnStartGame();
    EXPECT_EQ(Save::Log().GetGameplayCount(), 1);
    auto& interiors = Save::StoreInteriors();
    // Interiors 8 and 3 are the free ones: they come as bought and without the new mark. Interior
    // 6 stays unbought and marked new.
    EXPECT_TRUE(interiors.GetBoughtFlag(8) && interiors.GetBoughtFlag(3));
    EXPECT_FALSE(interiors.IsNew(8) || interiors.IsNew(3));
    EXPECT_FALSE(interiors.GetBoughtFlag(6));
    EXPECT_TRUE(interiors.IsNew(6));

    auto& recipes = Save::Recipes();
    EXPECT_TRUE(recipes.IsPurchased(11) && recipes.IsPurchased(12));
    EXPECT_FALSE(recipes.IsNew(11) || recipes.IsNew(12));
    EXPECT_FALSE(recipes.IsPurchased(10) || recipes.IsPurchased(13));

    EXPECT_EQ(Save::Items().GetStock(1), 5);
    EXPECT_TRUE(Save::Items().IsVisible(1));
    EXPECT_EQ(Save::Store().GetFeverPoint().IntValue(), 800);
    EXPECT_FALSE(std::filesystem::exists(engine::DataFolder::Path() / "bundle.dat")) << "a new game saves nothing";
}

TEST_F(SaveUtilityTest, AShopWithoutARecipeIsATableError) {
    Write("MasterData/shop_list.asset",
          "id,name_ja,name_en,master_name_ja,master_name_en,chara_id,rank\n3,a,b,c,d,23,3\n1,a,b,c,d,21,1\n9,a,b,c,d,24,4\n");
    // Shop 9 has no recipe in the table, so there is no first recipe to hand over, and the start
    // throws.
    EXPECT_THROW(SaveUtility::OnStartGame(), engine::KeyNotFoundException);
}

// A first playthrough well under way, in every record.
class NewGamePlusTest : public SaveUtilityTest {
protected:
    void SetUp() override {
        SaveUtilityTest::SetUp();
        Save::DoLoad();
        SaveUtility::OnStartGame();
        // Puts twenty minutes between the start of the app and the restart, which the check of the
        // last-updated time relies on.
        clock().AdvanceSeconds(20 * 60);

        Save::Player().SetName("アンナ");
        Save::Player().SetLooksType(PlayerLooksType::Male);
        auto& store = Save::Store();
        store.SetRank(StoreRank(5));
        store.SetMoney(Money(12'345));
        store.SetTotalSales(Money(5'000));
        store.SetTableLevel(TableLevel(4));
        store.SetFeverTime(TimeSpan::FromSeconds(5));
        Save::PlayerEnergy().Set(Energy(321));
        Save::SalesHolder().AddMoney(Money(70));
        auto& items = Save::Items();
        // Sold counts of 40, 2 and 8 make the 50 expected in the statistics. Make counts of 60 and
        // 7 and hire counts of 11 and 3 below give 67 and 14 in the same way.
        items.SetSoldCount(9, 40);
        items.SetSoldCount(2, 2);
        items.SetSoldCount(1, 8);
        items.SetBonusEnabled(9, true);
        items.AddStock(2, 30);
        Save::Recipes().SetPurchased(13, true);
        Save::StoreTables().SetItem(1, 9, 5, 1);
        Save::StoreInteriors().SetBoughtFlag(6, true);
        Save::StoreInteriors().SetWallpaper(2);
        Save::BackgroundSale().Start(TimeSpan::FromMinutes(8));
        Save::Letters().SetPosted(2, true);
        Save::Letters().SetCleared(4, true);
        Save::Shops().AddMakeCount(3, 60);
        Save::Shops().AddMakeCount(1, 7);
        Save::Shops().SetFriendship(3, ShopFriendship(1));
        Save::ShopMaking().StartMaking(1, 5, 2, TimeSpan::FromMinutes(3));
        Save::DungeonStages().SetCleared(10, true);
        Save::SoldierStatus().AddHireCount(7, 11);
        Save::SoldierStatus().AddHireCount(4, 3);
        Save::SoldierStatus().AddLevel(7, 4);
        Save::Config().SetBgmVolume(0.8f);
        Save::Config().SetPowerSaving(true);
        Save::Achievements().SetCleared(30, true);
        Save::Tutorials().SetPlayedFlag(11, true);
        Save::Log().AddCustomerCount(99);
        Save::Log().AddTotalSalesOverGame(1'000);
        Save::RewardBonuses().SetEnabled(RewardBonuses::RewardBonusCategory::RareDrop, true);
        Save::LastUpdatedTime().SetLastUpdatedTime(clock().UtcNow());
    }
};

TEST_F(NewGamePlusTest, KeepsThePlayerTheSettingsTheAchievementsTheTutorialsAndTheInteriors) {
    // The records are exported before the restart and compared as a whole afterwards, so a change
    // to an exported value that SetUp did not touch fails the test too.
    const auto player = Exported(Save::Player());
    const auto config = Exported(Save::Config());
    const auto achievements = Exported(Save::Achievements());
    const auto tutorials = Exported(Save::Tutorials());
    const auto interiors = Exported(Save::StoreInteriors());

    SaveUtility::OnRestartGame();

    EXPECT_TRUE(Exported(Save::Player()) == player);
    EXPECT_TRUE(Exported(Save::Config()) == config);
    EXPECT_TRUE(Exported(Save::Achievements()) == achievements);
    EXPECT_TRUE(Exported(Save::Tutorials()) == tutorials);
    EXPECT_TRUE(Exported(Save::StoreInteriors()) == interiors) << "bought in the last playthrough, still chosen";
}

TEST_F(NewGamePlusTest, AddsTheFinishedPlaythroughToTheStatistics) {
    // The totals come from records that the same call resets, so it has to add them up before it
    // clears them.
    SaveUtility::OnRestartGame();
    auto& log = Save::Log();
    EXPECT_EQ(log.GetGameplayCount(), 2);
    EXPECT_EQ(log.GetTotalSalesOverGame(), 6'000);
    EXPECT_EQ(log.GetTotalSellCountOverGame(), 50);
    EXPECT_EQ(log.GetTotalMakingCountOverGame(), 67);
    EXPECT_EQ(log.GetTotalHireCountOverGame(), 14);
    EXPECT_EQ(log.GetCustomerCount(), 99);
    EXPECT_EQ(SaveUtility::GetItemBonusMultiplier(), 1.5f);
    EXPECT_EQ(SaveUtility::GetBonusCustomerMultiplier(), 2);
}

TEST_F(NewGamePlusTest, ResetsTheRestAndSetsUpTheNewGame) {
    const auto madeAt = clock().UtcNow() - TimeSpan::FromMinutes(20);
    SaveUtility::OnRestartGame();

    auto& store = Save::Store();
    EXPECT_EQ(store.GetRank().IntValue(), 1);
    EXPECT_EQ(store.GetMoney().IntValue(), 100);
    EXPECT_EQ(store.GetTotalSales().IntValue(), 0);
    EXPECT_EQ(store.GetTableLevel().IntValue(), 1);
    EXPECT_EQ(store.GetFeverTime(), TimeSpan::Zero());
    EXPECT_EQ(store.GetFeverPoint().IntValue(), 800);
    EXPECT_EQ(Save::PlayerEnergy().Get().IntValue(), 50);
    EXPECT_EQ(Save::SalesHolder().GetCollectableMoneyAmount().IntValue(), 0);

    auto& items = Save::Items();
    // The stock of item 1 and recipes 11 and 12 come from the new game's setup, which has to
    // follow the reset. In the other order the reset would take them away again.
    EXPECT_EQ(items.GetStock(1), 5);
    EXPECT_EQ(items.GetStock(2), 0);
    EXPECT_EQ(items.GetSoldCount(9), 0);
    EXPECT_FALSE(items.IsBonusEnabled(9));
    EXPECT_FALSE(items.IsVisible(2));
    EXPECT_TRUE(Save::Recipes().IsPurchased(11) && Save::Recipes().IsPurchased(12));
    EXPECT_FALSE(Save::Recipes().IsPurchased(13));
    EXPECT_TRUE(Save::StoreTables().IsEmpty(1));
    EXPECT_FALSE(Save::BackgroundSale().IsStarted());
    EXPECT_FALSE(Save::Letters().IsPosted(2));
    EXPECT_FALSE(Save::Letters().IsCleared(4));
    EXPECT_EQ(Save::Shops().GetMakeCount(3), 0);
    EXPECT_EQ(Save::Shops().GetFriendship(3), ShopFriendship(0));
    EXPECT_FALSE(Save::ShopMaking().IsMaking(1));
    EXPECT_FALSE(Save::DungeonStages().IsCleared(10));
    EXPECT_EQ(Save::SoldierStatus().GetLevel(7), 1);
    EXPECT_EQ(Save::SoldierStatus().GetHireCount(7), 0);
    EXPECT_FALSE(Save::RewardBonuses().IsEnabled(RewardBonuses::RewardBonusCategory::RareDrop));

    // Auto collect opens under every dungeon's id, not under the other stages.
    EXPECT_TRUE(Save::DungeonStages().IsAutoCollectUnlocked(20));
    EXPECT_TRUE(Save::DungeonStages().IsAutoCollectUnlocked(10));
    EXPECT_FALSE(Save::DungeonStages().IsAutoCollectUnlocked(11));

    // The time stamp goes back to the start of the app, so the next time progress applies the
    // whole time since then.
    EXPECT_EQ(Save::LastUpdatedTime().GetLastUpdatedTime(), madeAt);
    EXPECT_EQ(Save::LastUpdatedTime().GetElapsedTime(clock().UtcNow()), TimeSpan::FromMinutes(20));
}

TEST_F(NewGamePlusTest, SavesTheNewPlaythrough) {
    // Unlike a first start, a restart writes the file itself; no save is requested here.
    SaveUtility::OnRestartGame();
    std::vector<SaveValueContainer> afterRestart;
    for (const ISaveData* record : SaveDataManager::Instance().SaveDataBundles().front()->SaveDataList()) {
        afterRestart.push_back(Exported(*record));
    }
    NextStart();
    Save::DoLoad();
    // Compares by position, which relies on the records being listed in the same order after the
    // new start.
    const auto& records = SaveDataManager::Instance().SaveDataBundles().front()->SaveDataList();
    for (std::size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(records[i]->FileName());
        EXPECT_TRUE(Exported(*records[i]) == afterRestart[i]);
    }
}

TEST_F(NewGamePlusTest, TotalsFromAFileBeyondTheirBoundsStopAtTheMaximum) {
    SaveValueContainer items;
    // Four counts of 2,147,483,647 add up to 8,589,934,588, more than 32 bits hold. The total must
    // stop at its maximum rather than wrap around.
    for (const char* key : {"sol_9", "sol_2", "sol_5", "sol_1"}) items.Add(key, std::numeric_limits<int32_t>::max());
    Save::Items().ImportFrom(items);
    SaveUtility::OnRestartGame();
    EXPECT_EQ(Save::Log().GetTotalSellCountOverGame(), 99'999'999);
}

} // namespace
