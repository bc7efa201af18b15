/*
 * Covers the less usual paths of the collecting scene: news messages that compete, challenge mode,
 * parties kept in a transferred save, training, reward labels, a quest that fails or is left
 * midway, and the first visit. The tests write the special state straight into the save, then
 * enter the scene and drive it with the fixture's pointer helpers. The order matters, since
 * windows read the save as they open. Many of them end by checking that the runtime logged no
 * error, because a fault inside a running sequence need not stop the test by itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collecting/battle/MonsterParameter.h"
#include "collecting/effects/QuestStartEffect.h"
#include "collecting/effects/RewardEffectDisplayer.h"
#include "collecting/messages/PartyMemberDecidedMessage.h"
#include "collecting/party/ChallengeModeButton.h"
#include "collecting/upgrade/PartyMemberUpgradeList.h"
#include "collecting/upgrade/PartyMemberUpgradeWindow.h"
#include "data/master/MD.h"
#include "data/master/MasterDataExtensions.h"
#include "data/rules/ItemBonus.h"
#include "foundation/StringExtensions.h"
#include "collecting/screens/SceneFixture.h"
#include "services/reward/QuestRewardGetMessage.h"

namespace {

using namespace collecting_screens_test;
using namespace Korvane::Scripts;
using MasterData::MD;
using MasterData::Types::RewardBonusCategory;
using Scenes::Main::MessageSystem;
namespace Msg = Scenes::Collecting::Messages;

// The helpers below use fatal assertions, which leave only the helper and not the test. A failed
// Quest is therefore followed by the test's remaining checks, and the first reported failure is
// the one to read.
class SceneEdgesTest : public SceneFixture {
protected:
    // Sets out with the party and plays the quest to the map again.
    void Quest(int dungeonId, const std::vector<int>& soldiers) {
        PartyMemberSelectWindow* window = OpenParty(dungeonId);
        ASSERT_NE(window, nullptr);
        // An id given twice adds the same soldier twice: {1, 1} is a party of two swordsmen, the
        // second of them paid.
        for (int id : soldiers) Click(Cell(id)->plusButton());
        Click(window->decideButton());
        CollectingResultWindow* result = Fight();
        ASSERT_NE(result, nullptr);
        Click(result->returnButton());
        // Twice the usual limit of 600 frames, because news messages are answered on the way back.
        ASSERT_TRUE(StepUntilMap(1200));
        Step(20);
    }
    // The label text of the boss panel's HP and attack.
    std::pair<std::string, std::string> BossValues(PartyMemberSelectWindow* window) {
        auto* stats = window->gameObject()->GetComponentInChildren<Scenes::Collecting::PartySelect::DungeonBossConditionDisplayer>();
        const auto find = [&](const char* name) {
            // Inactive labels are searched too. If no label has the name the result is an empty
            // string, which then fails the comparison with a number.
            for (auto* label : stats->gameObject()->GetComponentsInChildren<engine::Label>(true))
                if (label->gameObject()->name() == name) return label->text();
            return std::string();
        };
        return {find("Hp"), find("Attack")};
    }
};

// The quest that clears dungeon 1 raises the party maximum and brings its clears to 10: only
// the maximum is told. The next quest there tells the unlock, with the flag set first.
TEST_F(SceneEdgesTest, OneNewsMessageAQuestAndTheUnlockAtTenClearsWaitsForAQuestWithoutOther) {
    // This sets the count but not the cleared flag. The next win is thus still the first clear,
    // which raises the party maximum, and also the tenth by count, so two pieces of news fall on
    // one quest.
    Save::DungeonStages().SetClearCount(1, 9);
    EnterCollecting();
    Quest(1, {1, 1});
    const std::string name = MasterData::MasterDataExtensions::ToDungeonData(1).Name().Get();
    EXPECT_EQ(dialogs, 1);
    // The expected text below is built through the same lookup as the shown one, so finding the
    // dungeon's name in it proves that the text was really filled in.
    EXPECT_NE(lastDialog.find(name), std::string::npos);
    EXPECT_EQ(lastDialog, Korvane::StringExtensions::Localized("Collecting/SoldierMaxUp", name, name,
                                                      Scenes::Common::ItemBonus::GetName(
                                                          MasterData::Types::ItemBonusCategory::Soldier, 1)));
    EXPECT_EQ(Save::DungeonStages().GetClearCount(1), 10);
    // The flag goes with the message. Setting it now, while the other news takes the quest's one
    // message, would mean the unlock is never told.
    EXPECT_FALSE(Save::DungeonStages().IsAutoCollectUnlocked(1));
    // The count had already reached ten before this quest, so the unlock must not depend on
    // reaching exactly ten in the quest that tells it.
    Quest(1, {1, 1});
    EXPECT_EQ(dialogs, 2);
    EXPECT_EQ(lastDialog, Korvane::StringExtensions::Localized("Collecting/AutoCollectUnlocked", name, name));
    EXPECT_TRUE(Save::DungeonStages().IsAutoCollectUnlocked(1));
    Quest(1, {1, 1});
    EXPECT_EQ(dialogs, 2) << "told once";
    EXPECT_TRUE(rt->errors().empty()) << rt->errors().front();
}

TEST_F(SceneEdgesTest, TheChallengeToggleWaitsForEveryClearAndRefreshesTheBossAtOnce) {
    // The save claims a mode that is not available yet; opening the party window has to correct
    // the save, not just hide the toggle.
    Save::DungeonStages().SetChallengeMode(1, true);
    EnterCollecting();
    PartyMemberSelectWindow* window = OpenParty(1);
    ASSERT_NE(window, nullptr);
    // Inactive children are included, since the toggle is expected to exist but be switched off.
    auto* toggle = window->gameObject()->GetComponentInChildren<Scenes::Dungeon::ChallengeModeButton>(true);
    EXPECT_FALSE(toggle->gameObject()->activeSelf()) << "not every dungeon is cleared";
    EXPECT_FALSE(Save::DungeonStages().IsChallengeMode(1)) << "and the mode is forced off";
    Click(window->closeButton());
    Step(20);

    // The flags change while no party window is open, and the window opened afterwards picks them
    // up.
    for (const auto& d : MD::Dungeon().GetAllData()) Save::DungeonStages().SetCleared(d.Id(), true);
    // Zero stands for not found yet, so the first boss row is kept and later ones are passed over.
    // If the boss rows named monsters 4 and 9, the result would be 4.
    int bossId = 0;
    for (const auto* row : MD::SpawnTable().GetDataByDungeonId(1))
        if (row->SpawnCategory() == MasterData::Types::SpawnCategory::Boss && !bossId) bossId = row->MonsterId();
    const auto& boss = MD::Monster().GetData(bossId);
    window = OpenParty(1);
    ASSERT_NE(window, nullptr);
    toggle = window->gameObject()->GetComponentInChildren<Scenes::Dungeon::ChallengeModeButton>(true);
    ASSERT_TRUE(toggle->gameObject()->activeInHierarchy());
    // The normal values are checked before the press; without them the later comparison would not
    // prove that the press changed anything.
    EXPECT_EQ(BossValues(window), std::make_pair(std::to_string(boss.Hp()), std::to_string(boss.AttackPower())));
    Press(toggle);
    Step();
    Release(toggle);
    Step(4);
    EXPECT_TRUE(Save::DungeonStages().IsChallengeMode(1));
    EXPECT_TRUE(Save::Log().GetChallengeModeClicked());
    // The same window is read again after a few frames, so the panel has to follow the toggle
    // without being reopened.
    EXPECT_EQ(BossValues(window),
              std::make_pair(std::to_string(boss.ChallengeHp()), std::to_string(boss.ChallengeAttackPower())));
    // The second press must bring the normal values back, which shows that they were not
    // overwritten by the challenge ones.
    Press(toggle);
    Step();
    Release(toggle);
    Step(4);
    EXPECT_EQ(BossValues(window), std::make_pair(std::to_string(boss.Hp()), std::to_string(boss.AttackPower())));
}

// A transferred save: a kept slot naming no soldier, more members than the party takes, a
// level far past the table.
TEST_F(SceneEdgesTest, AKeptPartyFromAnotherSaveSkipsUnknownSoldiersAndIsCutToTheMaximum) {
    Save::DungeonStages().SetSaveSoldierIds(1, true);
    // Slot by slot: 99 names no soldier and is skipped, 1 joins, 0 is an empty slot, 2 joins and
    // fills the party of two, and the last two swordsmen are cut. That leaves 1 and 2, in slot
    // order.
    const std::vector<int> slots = {99, 1, 0, 2, 1, 1};
    for (std::size_t i = 0; i < slots.size(); ++i) Save::DungeonStages().SetSoldierId(1, static_cast<int>(i), slots[i]);
    // Any lookup by level, such as the one for the fee, has to cope with a value beyond the last
    // row; an exception would show up in the error list below.
    Save::SoldierStatus().SetLevel(1, 500);
    EnterCollecting();
    PartyMemberSelectWindow* window = OpenParty(1);
    ASSERT_NE(window, nullptr);
    std::vector<int> ids;
    for (const auto& m : window->party()->GetMembers()) ids.push_back(m.Id);
    EXPECT_EQ(ids, (std::vector<int>{1, 2}));
    Click(window->closeButton());
    Step(20);
    // The cleaned party replaces the kept one in the save: its members move to the front and the
    // rest of the nine slots become 0, so the unknown soldier does not come back next time.
    EXPECT_EQ(Save::DungeonStages().GetSoldierIds(1), (std::vector<int>{1, 2, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(rt->errors().empty()) << rt->errors().front();
}

TEST_F(SceneEdgesTest, TheTrainButtonOpensTheLevelUpListOfTheSoldiersTheRankHasReached) {
    EnterCollecting();
    Click(manager()->upgradeButton());
    Scenes::Store::PartyMemberUpgradeWindow* window = nullptr;
    ASSERT_TRUE(rt->StepUntil([&] {
        // Looked up on each round, because the window appears some frames after the tap.
        window = Find<Scenes::Store::PartyMemberUpgradeWindow>();
        return window && window->windowController()->IsOpened();
    }, 60));
    Step(20);
    EXPECT_TRUE(BarHidden());
    auto* list = window->gameObject()->GetComponentInChildren<Scenes::Store::PartyMemberUpgradeList>();
    std::vector<int> ids;
    for (const auto& m : list->members()) ids.push_back(m.Id);
    EXPECT_EQ(ids, (std::vector<int>{1, 2})) << "the sorceress comes at rank 4";
    // Whichever cell is found first will do, so the level is read back through the cell's own
    // soldier id. Soldiers start at level 1, and one press makes it 2.
    auto* cell = engine().scenes().FindFirstObjectByType<Scenes::Collecting::PartyMemberUpgradeListCell>();
    ASSERT_NE(cell, nullptr);
    Click(cell->levelUpButton());
    EXPECT_EQ(Save::SoldierStatus().GetLevel(cell->data().Id), 2);
    Click(window->closeButton());
    Step(20);
    EXPECT_EQ(Find<Scenes::Store::PartyMemberUpgradeWindow>(), nullptr);
    EXPECT_TRUE(BarShown());
    EXPECT_TRUE(rt->errors().empty()) << rt->errors().front();
}

TEST_F(SceneEdgesTest, TheRewardLabelTellsRareDropFirstAndHidesWhenTheQuestUsesTheBonus) {
    EnterCollecting();
    // The lookup passes over inactive objects, so a null result means that the label is hidden.
    ASSERT_EQ(Find<Scenes::Store::RewardEffectDisplayer>(), nullptr) << "nothing waits: hidden";
    // The message carries nothing, so the bonus must be in the save before it is published; the
    // label takes its text from there.
    Save::RewardBonuses().SetEnabled(RewardBonusCategory::FirstAttack, true);
    MessageSystem::Publish(Msg::QuestRewardGetMessage{});
    auto* shown = Find<Scenes::Store::RewardEffectDisplayer>();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->label()->text(), Korvane::StringExtensions::Localized("RewardDisplayer/FirstAttack"));
    // Both bonuses are waiting now, and the label that is already shown must change its text to
    // the one that comes first.
    Save::RewardBonuses().SetEnabled(RewardBonusCategory::RareDrop, true);
    MessageSystem::Publish(Msg::QuestRewardGetMessage{});
    EXPECT_EQ(shown->label()->text(), Korvane::StringExtensions::Localized("RewardDisplayer/RareDrop"));
    // The quest uses up both bonuses. If one of them were left, the label would still be there.
    Quest(1, {1});
    EXPECT_EQ(Find<Scenes::Store::RewardEffectDisplayer>(), nullptr);
}

// A fault inside the sequence is told once and leaves the map, not a dead battle screen.
TEST_F(SceneEdgesTest, AFaultInTheQuestReturnsToTheMap) {
    EnterCollecting();
    auto stranger = Scenes::Collecting::CollectingPartyMemberData::Create(1);
    // An id without a soldier row makes the quest fail after it has been accepted. The message is
    // published directly because the party window would not offer such a member.
    stranger.Id = 99;
    MessageSystem::Publish(Msg::PartyMemberDecidedMessage::Create(&MasterData::MasterDataExtensions::ToDungeonData(1),
                                                                  {stranger}, Scenes::Common::Money(0)));
    Step(30);
    // Exactly one: a fault reported again by each layer it passes through would count more than
    // once.
    EXPECT_EQ(rt->TakeErrors().size(), 1u);
    // From here on the checks go through what a quest changes and a failed one has to put back:
    // the running flag, the battle field, the map buttons and the tab bar.
    EXPECT_FALSE(manager()->IsQuestRunning());
    EXPECT_FALSE(manager()->battleField()->activeSelf());
    EXPECT_TRUE(manager()->upgradeButton()->gameObject()->activeSelf());
    EXPECT_TRUE(Dungeon(1)->gameObject()->activeSelf());
    EXPECT_TRUE(BarShown());
}

// Leaving by the tab bar while the banner sweeps ends the quest quietly.
TEST_F(SceneEdgesTest, LeavingDuringTheBannerEndsTheQuestWithoutErrors) {
    EnterCollecting();
    PartyMemberSelectWindow* window = OpenParty(1);
    Click(Cell(1)->plusButton());
    Click(window->decideButton());
    // About half a second after the decide, while the banner is still on screen.
    Step(30);
    auto* banner = engine().scenes().FindFirstObjectByType<Scenes::Store::QuestStartEffect>();
    ASSERT_NE(banner, nullptr) << "the banner plays as the first battle is set up";
    // The load is requested from the loader itself, since the bar is out of reach during a quest.
    Korvane::Scripts::Scenes::Main::SceneLoader::Load(Korvane::Scripts::Scenes::Main::SceneLoader::SceneName::StoreScene, {});
    ASSERT_TRUE(StepUntilShown("StoreScene"));
    // Two more seconds in the store, so that a step of the abandoned quest that still ran against
    // destroyed objects would have time to report an error.
    Step(120);
    EXPECT_TRUE(rt->errors().empty()) << rt->errors().front();
}

// After a loss the mark tells that the lowest soldier's next level is affordable; a win, or
// every soldier at the top, takes it away; too little money leaves it as it was.
TEST_F(SceneEdgesTest, TheLevelUpNoticeFollowsTheLowestLevelsPriceAfterALoss) {
    EnterCollecting();
    auto* m = manager();
    const int top = MD::Exp().GetMaxLevel();
    // One call of the notice check. The levels belong to soldiers 1 to 3 in order, and before and
    // after are the state of the mark around the call.
    struct Case {
        std::vector<int> levels;
        int money;
        bool isWin;
        bool before;
        bool after;
    };
    // The mark follows the cheapest step up. In {5, 3, 9} that is level 3 at 230, so 229 is one
    // short and 230 is enough. Being short is tried with the mark off and on, since only both
    // together show that it is left alone and not cleared.
    const std::vector<Case> cases = {
        {{1, 1, 1}, 500, false, false, true},   // 40 for level 1
        {{5, 3, 9}, 229, false, false, false},  // level 3 costs 230
        {{5, 3, 9}, 229, false, true, true},    // not enough: the mark stays as it was
        {{5, 3, 9}, 230, false, false, true},
        {{1, 1, 1}, 500, true, true, false},    // a win hides it
        {{top, top, top}, 500, false, true, false},
        {{0, 500, 2}, 500, false, false, true},  // a transferred save: level 0 is read as 1
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        for (int id = 1; id <= 3; ++id) Save::SoldierStatus().SetLevel(id, c.levels[static_cast<std::size_t>(id - 1)]);
        // The store adds and subtracts money but is not given an amount here, so it is emptied
        // first; otherwise the money of the previous case would carry over.
        Save::Store().SubtractMoney(Save::Store().GetMoney());
        Save::Store().AddMoney(Korvane::Scripts::Scenes::Common::Money(c.money));
        m->levelUpNotice()->SetActive(c.before);
        // Called directly and not through a quest, so that the outcome, the levels and the money
        // can be chosen freely.
        m->ShowLevelUpNoticeIfCan(c.isWin);
        EXPECT_EQ(m->levelUpNotice()->activeSelf(), c.after) << "case " << i;
    }
    EXPECT_TRUE(rt->errors().empty()) << rt->errors().front();
}

class FirstVisitTest : public SceneFixture {
protected:
    // Everything else, including the save that SetUp prepares, stays as in the other scene tests.
    bool FirstVisit() const override { return true; }
};

// The bar is put out of sight as the scene is entered; the tutorial's own hide then slides it
// down from its place once more, as the bar's hide does, before the talk.
TEST_F(FirstVisitTest, TheBarStaysDownWhileTheFirstTutorialPlaysThenSlidesIn) {
    Start("StoreScene");
    ASSERT_TRUE(StepUntilShown("StoreScene"));
    // The tab acts on the press itself; no release is sent.
    Press(SceneTabBar::Instance()->collectingButton());
    Step();
    ASSERT_TRUE(rt->StepUntil([&] { return CurrentScene() == "CollectingScene" && Find<CollectingSceneManager>(); }, 30));
    // This flag can be set while the tutorial is still playing, so it does not mark its end. The
    // bar coming back does, and that is awaited below.
    ASSERT_TRUE(rt->StepUntil([&] { return TutorialPlayer::IsPlayed(Kind::TapDungeonButton); }, 120));
    Step(10);
    EXPECT_TRUE(BarHidden()) << "while the tutorial plays";
    // The talk waits for a tap on each line, so the wait has to answer as it goes. The limit is
    // one minute of game time.
    ASSERT_TRUE(rt->StepUntil([&] {
        AnswerDialogs();
        return BarShown();
    }, 60 * 60));
    EXPECT_TRUE(SceneTabBar::Instance()->collectingButton()->gameObject()->activeInHierarchy());
    EXPECT_TRUE(rt->errors().empty()) << rt->errors().front();
}

} // namespace
