/*
 * Checks the money and message rules around a quest: the price of a hired party, the sale of items
 * that overflow the stock, the choice of who speaks on the result screen and with which line, and
 * the levelling of a soldier from a list cell. The first group calls the rules directly or through
 * a bare party component. The level tests use a real cell instantiated under a canvas, which reads
 * and writes the level and the money in the save. Random choices are checked by their frequency
 * over many draws.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "collecting/CollectingFixture.h"
#include "collecting/CollectingPartyMemberData.h"
#include "collecting/CollectingTemplates.h"
#include "collecting/party/SelectedDungeonParty.h"
#include "collecting/result/CollectingResultSoldier.h"
#include "collecting/result/CollectingResultWindow.h"
#include "collecting/upgrade/PartyMemberUpgradeListCell.h"
#include "data/master/MD.h"
#include "data/master/MasterDataExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "foundation/AddressableManager.h"
#include "foundation/ui/UiKitTemplates.h"

namespace {

using namespace Korvane::Scripts;
using Scenes::Collecting::CollectingPartyMemberData;
using Scenes::Collecting::PartySelect::SelectedDungeonParty;
using Scenes::Dungeon::SoldierMessageConditions;
using Scenes::_02_Collecting::Result::CollectingResultSoldier;
using Scenes::_02_Collecting::Result::CollectingResultWindow;
using SaveData::Save;
using Condition = SoldierMessageConditions::Condition;

class HireAndResultRulesTest : public collecting_testing::CollectingFixture {
protected:
    SelectedDungeonParty* Party(int cleared) {
        // Progress decides how many members fit, and two cleared dungeons give room for three. It
        // is saved before the party component is created, so the party never sees the older
        // progress.
        for (int id = 1; id <= cleared; ++id) Save::DungeonStages().SetCleared(id, true);
        return engine::GameObject::Create("Party")->AddComponent<SelectedDungeonParty>();
    }
    static CollectingPartyMemberData Soldier(int id) { return CollectingPartyMemberData::Create(id); }
    // Keeps the list order, which is what shows which copy of a soldier was removed.
    static std::vector<int> Ids(const SelectedDungeonParty* party) {
        std::vector<int> ids;
        for (const auto& m : party->GetMembers()) ids.push_back(m.Id);
        return ids;
    }
};

// The first member in the list is free; a removal takes the last copy of that soldier.
TEST_F(HireAndResultRulesTest, TheFirstMemberIsFreeAndARemovalTakesTheLastCopy) {
    SelectedDungeonParty* party = Party(2);  // room for three
    const int a = Soldier(1).Cost.IntValue();
    const int b = Soldier(2).Cost.IntValue();
    // The table below is written in terms of these two prices, so they are pinned first.
    ASSERT_EQ(a, 40);
    ASSERT_EQ(b, 90);
    int updates = 0;
    party->OnUpdated().Subscribe([&](engine::Unit) { ++updates; }).AddTo(party);
    // Inside this test the name means a table row and hides the fixture's Step method.
    struct Step {
        bool add;
        int id;
        std::vector<int> members;
        int cost;
    };
    // Being free belongs to the place in the list, not to the soldier. {1, 2, 1} costs 90 + 40 =
    // 130. Removing a 1 drops the later copy and leaves 90 to pay. Removing the other 1 moves
    // soldier 2 to the front, and the party then costs 0.
    const std::vector<Step> steps = {
        {true, 1, {1}, 0},          {true, 2, {1, 2}, b},        {true, 1, {1, 2, 1}, b + a},
        {true, 2, {1, 2, 1}, b + a},  // full: ignored
        {false, 1, {1, 2}, b},      {false, 1, {2}, 0},          {false, 1, {2}, 0},  // none left: ignored
        {false, 2, {}, 0},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        if (s.add) party->AddMember(Soldier(s.id));
        else party->RemoveMember(Soldier(s.id));
        EXPECT_EQ(Ids(party), s.members) << "step " << i;
        EXPECT_EQ(party->GetCost().IntValue(), s.cost) << "step " << i;
    }
    // Of eight requests, the add to the full party and the removal of an absent soldier change
    // nothing. Subscribing does not count as an update either.
    EXPECT_EQ(updates, 6) << "the two ignored requests announce nothing";
}

// One share is a twentieth of the items' total value, cut to a whole number. The other is 5 for
// each unit. The smaller one is rounded up to the next ten, so a single unit still brings 10, and
// an empty list brings 0.
TEST_F(HireAndResultRulesTest, TheOverflowSaleTakesTheSmallerShareRoundedUpToTens) {
    using MasterData::MasterDataExtensions;
    auto units = [](int itemId, int n) {
        // Repeats a pointer to the same master row n times, because the sale counts entries and
        // not different items.
        return std::vector<const MasterData::ItemData*>(static_cast<std::size_t>(n), &MasterDataExtensions::ToItemData(itemId));
    };
    struct Case {
        std::vector<const MasterData::ItemData*> items;
        int money;
    };
    const std::vector<Case> cases = {
        {{}, 0},
        {units(3, 3), 10},    // 90 / 20 = 4 against 15: 4, up to 10
        {units(30, 8), 40},   // 2000 / 20 = 100 against 40
        {units(40, 1), 10},   // 225 against 5
        {units(1, 20), 20},   // 240 / 20 = 12 against 100: 12, up to 20
        {units(21, 4), 20},   // 2000 / 20 = 100 against 20
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CollectingResultWindow::OverflowSalePrice(c.items).IntValue(), c.money) << c.items.size() << " units";
    }
}

TEST_F(HireAndResultRulesTest, AfterAWinTheLastAttackerSpeaksAfterALossAnyMemberDrawnUniformly) {
    SoldierMessageConditions conditions;
    conditions.Initialize();
    conditions.Add(Condition::QuestSuccess);
    const Scenes::Dungeon::PartyStatus party({1, 2, 2});
    // After a win the last argument, the last attacker, decides alone, with no draw among the
    // party.
    EXPECT_EQ(CollectingResultSoldier::SelectSoldierId(party, conditions, 2), 2);
    EXPECT_EQ(CollectingResultSoldier::SelectSoldierId(party, conditions, 1), 1);

    SoldierMessageConditions lost;
    lost.Initialize();
    lost.Add(Condition::QuestFailure);
    std::map<int, int> spoke;
    // The last attacker is still passed as 1, but after a loss it must not matter: soldier 2 has
    // to speak as well.
    for (int i = 0; i < 3000; ++i) ++spoke[CollectingResultSoldier::SelectSoldierId(party, lost, 1)];
    ASSERT_EQ(spoke.size(), 2u);
    // Copies count apart: the archer is two of the three.
    EXPECT_NEAR(spoke[2] / 3000.0, 2.0 / 3.0, 0.05);
    const std::string line = CollectingResultSoldier::SelectMessage(1, lost);
    EXPECT_EQ(line, MasterData::MD::SoldierMessage().GetData(4).Message().Get()) << "the swordsman's one loss line";
}

// Rows 2 and 3 share the highest matching priority for soldier 1. Only they may appear, each in
// about half of the draws.
TEST_F(HireAndResultRulesTest, EqualTopPrioritiesAreDrawnAboutEquallyAndNoMatchSaysNothing) {
    SoldierMessageConditions won;
    won.Initialize();
    won.Add(Condition::QuestSuccess);
    const std::string first = MasterData::MD::SoldierMessage().GetData(2).Message().Get();
    const std::string second = MasterData::MD::SoldierMessage().GetData(3).Message().Get();
    std::map<std::string, int> said;
    for (int i = 0; i < 2000; ++i) ++said[CollectingResultSoldier::SelectMessage(1, won)];
    ASSERT_EQ(said.size(), 2u) << "the priority-0 line never wins over priority 1";
    // The usual spread over 2000 draws is about 0.011, so a fair draw stays well inside 0.05.
    EXPECT_NEAR(said[first] / 2000.0, 0.5, 0.05);
    EXPECT_NEAR(said[second] / 2000.0, 0.5, 0.05);
    EXPECT_EQ(CollectingResultSoldier::SelectMessage(999, won), "");
}

class LevelUpTest : public collecting_testing::CollectingFixture {
protected:
    // Both template sets are registered before the cell prefab is loaded by its path. One frame
    // then runs, so a test starts with a cell that has already lived through a step.
    void SetUp() override {
        CollectingFixture::SetUp();
        UI::UiKitTemplates::Register();
        Scenes::Collecting::CollectingTemplates::Register();
        auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
        const auto* prefab = Utility::AddressableManager::LoadPrefab<Scenes::Collecting::PartyMemberUpgradeListCell>(
            Scenes::Collecting::CollectingTemplates::UpgradeCellPath);
        cell = engine::GameObject::Instantiate(*prefab, canvas->transform(), false);
        Step();
    }
    void SetMoney(int money) {
        // Takes away the whole balance before adding, so the result is exactly `money` whatever
        // was there before.
        Save::Store().SubtractMoney(Save::Store().GetMoney());
        Save::Store().AddMoney(Scenes::Common::Money(money));
    }
    Scenes::Collecting::PartyMemberUpgradeListCell* cell = nullptr;
};

// The price belongs to the level being left: 40 to leave level 1, then 120 to leave level 2. With
// 39 neither the level nor the money changes, and with exactly 40 the balance ends at 0.
TEST_F(LevelUpTest, ALevelCostsTheNextOfTheLevelLeftAndExactMoneyIsEnough) {
    cell->Setup(CollectingPartyMemberData::Create(1));
    ASSERT_EQ(cell->data().LevelUpCost.IntValue(), 40);
    SetMoney(39);
    cell->LevelUpIfCan();
    EXPECT_EQ(Save::SoldierStatus().GetLevel(1), 1) << "too little money";
    EXPECT_EQ(Save::Store().GetMoney().IntValue(), 39);
    SetMoney(40);
    cell->LevelUpIfCan();
    EXPECT_EQ(Save::SoldierStatus().GetLevel(1), 2);
    EXPECT_EQ(Save::Store().GetMoney().IntValue(), 0);
    EXPECT_EQ(cell->data().LevelUpCost.IntValue(), 120) << "the next price is row 2's";
    EXPECT_EQ(cell->data().Cost.IntValue(), 50) << "the hire cost rises by 10";
    // The cell refreshed its data after the purchase: it matches data newly created for the
    // soldier at its saved level.
    EXPECT_EQ(cell->data().Hp(), CollectingPartyMemberData::Create(1).Hp());
    EXPECT_TRUE(cell->levelUpButton()->gameObject()->activeSelf());
}

TEST_F(LevelUpTest, TheButtonGoesAtTheTopLevelAndAClickThereChangesNothing) {
    const int top = MasterData::MD::Exp().GetMaxLevel();
    // Starting one level below the top makes the next click the last one that can succeed,
    // whatever the length of the level table.
    Save::SoldierStatus().SetLevel(1, top - 1);
    SetMoney(1'000'000);
    cell->Setup(CollectingPartyMemberData::Create(1));
    EXPECT_TRUE(cell->levelUpButton()->gameObject()->activeSelf());
    cell->LevelUpIfCan();
    EXPECT_EQ(Save::SoldierStatus().GetLevel(1), top);
    EXPECT_FALSE(cell->levelUpButton()->gameObject()->activeSelf());
    // Read after the successful level-up, so the comparison below covers only the click at the top
    // level.
    const int money = Save::Store().GetMoney().IntValue();
    cell->LevelUpIfCan();
    EXPECT_EQ(Save::SoldierStatus().GetLevel(1), top);
    EXPECT_EQ(Save::Store().GetMoney().IntValue(), money);
    // A recycled cell shows the button by the soldier it is set up for.
    Save::SoldierStatus().SetLevel(2, 3);
    cell->Setup(CollectingPartyMemberData::Create(2));
    // The button was hidden for soldier 1, so Setup has to switch it on again and not just leave
    // it as it was.
    EXPECT_TRUE(cell->levelUpButton()->gameObject()->activeSelf());
    EXPECT_TRUE(rt->errors().empty()) << rt->errors().front();
}

} // namespace
