/*
 * Plays quests through the real collecting scene and checks what they leave behind in the save, on
 * the map and in the tab bar. A quest goes from the selected dungeon to its party window, then to
 * the fight, the result window and back to the map, and the fixture's helpers wait for each of
 * these stages before the next tap. The tests lean on the save that SetUp prepares: 500 money and
 * one cleared dungeon, which allows parties of two. The fixture counts quest starts and answered
 * dialogs, so a doubled start or message shows up as a wrong number.
 */
#include <gtest/gtest.h>

#include <map>

#include "collecting/battle/BattleProcessor.h"
#include "collecting/map/SelectedDungeonInformationWindow.h"
#include "data/master/MD.h"
#include "collecting/screens/SceneFixture.h"

namespace {

using namespace collecting_screens_test;
using Korvane::Scripts::MasterData::MD;

class QuestRoadTest : public SceneFixture {};

// Tab to collecting, tap dungeon 1 twice, two swordsmen (the second one paid), set out, fight,
// come back: the map, the basket's items in stock, the fee paid, both in the file, the tab bar.
TEST_F(QuestRoadTest, AQuestByPointerFromTheTabBarBackToTheMapPaysAndStocksAndSaves) {
    EnterCollecting();
    ASSERT_TRUE(BarShown());
    DungeonButton* meadow = Dungeon(1);
    ASSERT_NE(meadow, nullptr);
    EXPECT_FALSE(Dungeon(3)->gameObject()->activeSelf()) << "rank 2 has not reached dungeon 3";
    // The first tap on a dungeon selects it and fills the information panel; a second tap on the
    // selected one opens the party window.
    Click(meadow->button());
    Step(15);
    EXPECT_TRUE(meadow->IsSelected());
    ASSERT_NE(manager()->informationWindow()->dungeonData(), nullptr);
    EXPECT_EQ(manager()->informationWindow()->dungeonData()->Id(), 1);
    Click(meadow->button());
    PartyMemberSelectWindow* window = nullptr;
    // The lambda stores the window as it looks for it, so once the wait succeeds the pointer is
    // the open window. The limit of 60 frames is one second at the fixture's fixed step.
    ASSERT_TRUE(rt->StepUntil([&] { return (window = PartyWindow()) && window->windowController()->IsOpened(); }, 60));
    EXPECT_FALSE(manager()->uiPanels()->activeSelf());
    Step(10);
    EXPECT_TRUE(BarHidden());
    // An empty party must not set out, so the button stays disabled until the first member is
    // added.
    EXPECT_FALSE(window->decideButton()->IsEnabled());

    PartyMemberListCell* swordsman = Cell(1);
    ASSERT_NE(swordsman, nullptr);
    Click(swordsman->plusButton());
    EXPECT_TRUE(window->decideButton()->IsEnabled()) << "the first member is free";
    Click(swordsman->plusButton());
    const auto fee = window->party()->GetCost();
    EXPECT_EQ(fee.IntValue(), 40);  // fee 30 + 10 a level
    Click(window->decideButton());
    EXPECT_EQ(questStarts, 1);
    // The fee is taken when the party is decided, before the fight, so 460 must already be left
    // here whatever the outcome.
    EXPECT_EQ(Save::Store().GetMoney().IntValue(), 500 - 40);
    EXPECT_TRUE(manager()->IsQuestRunning());

    CollectingResultWindow* result = Fight();
    ASSERT_NE(result, nullptr) << "the quest never reached its result";
    EXPECT_TRUE(result->successLabel()->gameObject()->activeSelf());
    // Read while the result window is still up, then kept to be compared with the stock after the
    // quest.
    const auto collected = manager()->battleProcessor()->GetCollectedItemIds();
    EXPECT_FALSE(collected.empty()) << "the sweeps gathered something";
    Step(10);
    Click(result->returnButton());
    ASSERT_TRUE(StepUntilMap());
    Step(20);

    EXPECT_TRUE(manager()->uiPanels()->activeSelf());
    EXPECT_TRUE(meadow->gameObject()->activeSelf());
    EXPECT_TRUE(manager()->upgradeButton()->gameObject()->activeSelf());
    EXPECT_FALSE(manager()->guardButton()->gameObject()->activeSelf());
    EXPECT_FALSE(manager()->battleField()->activeSelf());
    EXPECT_TRUE(BarShown());
    // The count comes from AnswerDialogs, which Fight and StepUntilMap call on each round of their
    // waits.
    EXPECT_EQ(dialogs, 1) << "the party maximum rose: one news message";
    std::map<int, int> stock;
    // The basket holds one id per gathered item, so repeats add up: ids 5, 5 and 8 would mean two
    // of item 5 and one of item 8. Comparing these counts with the whole stock holds because the
    // game starts without any of the items.
    for (int id : collected) ++stock[id];
    EXPECT_EQ(Save::SoldierStatus().GetHireCount(1), 2);
    EXPECT_EQ(Save::SoldierStatus().GetMaxTeamCount(1), 2);
    EXPECT_TRUE(rt->errors().empty()) << rt->errors().front();

    Relaunch();
    EXPECT_EQ(Save::Store().GetMoney().IntValue(), 500 - 40);
    for (const auto& [id, n] : stock) EXPECT_EQ(Save::Items().GetStock(id), n) << "item " << id;
    EXPECT_TRUE(Save::DungeonStages().IsCleared(1));
    EXPECT_EQ(Save::Log().GetQuestCount(), 1);
}

// The end of a quest awards what its records now meet: the first quest, the meadow cleared, and
// the cavern cleared before (dungeon 2) but never checked; not the fifty quests.
TEST_F(QuestRoadTest, TheEndOfAQuestAwardsTheAchievementsItsRecordsMeet) {
    TutorialPlayer::SetPlayed(Kind::TutorialFinish);
    EnterCollecting();
    const auto cleared = [](int id) { return Save::Achievements().IsCleared(id); };
    // Rows of the achievement table. The assertion below checks the first one's category, so a
    // renumbered table is noticed here and not as a puzzling failure further on.
    constexpr int FirstQuest = 30, SeasonedQuester = 31, MasterOfTheMeadow = 35, CavernExplorer = 36;
    ASSERT_EQ(MD::Achievement().GetData(FirstQuest).Category(),
              Korvane::Scripts::MasterData::Types::AchievementCategory::QuestCount);
    PartyMemberSelectWindow* window = OpenParty(1);
    ASSERT_NE(window, nullptr);
    Click(Cell(1)->plusButton());
    Click(window->decideButton());
    // The log counts a quest soon after the decide, as the double decide test shows, so the count
    // alone must not trigger the award.
    EXPECT_FALSE(cleared(FirstQuest)) << "not while the quest runs";
    ASSERT_NE(Fight(), nullptr) << "the quest never reached its result";
    // Ten seconds with the result window left open: the awards must arrive without the player
    // choosing to return.
    Step(60 * 10);  // one banner after another
    EXPECT_TRUE(cleared(FirstQuest));
    EXPECT_TRUE(cleared(MasterOfTheMeadow));
    EXPECT_TRUE(cleared(CavernExplorer));
    EXPECT_FALSE(cleared(SeasonedQuester));
    EXPECT_TRUE(rt->errors().empty()) << rt->errors().front();
}

// Restart: the same dungeon's window again, the bar still down, the kept party in it.
TEST_F(QuestRoadTest, ARestartReopensTheSameDungeonWithTheKeptPartyAndTheBarHidden) {
    EnterCollecting();
    PartyMemberSelectWindow* window = OpenParty(1);
    ASSERT_NE(window, nullptr);
    Click(Cell(1)->plusButton());
    Click(Cell(2)->plusButton());
    auto* keep = window->gameObject()->GetComponentInChildren<Korvane::Scripts::Scenes::Dungeon::SavePartyButton>();
    // Pressing and releasing by hand keeps the button down across a frame. The four frames that
    // follow are about 0.067 s, more than the 0.05 s in which a button would drop the next click.
    Press(keep);
    Step();
    Release(keep);
    Step(4);
    EXPECT_TRUE(Save::DungeonStages().IsSaveSoldierIds(1));
    Click(window->decideButton());
    CollectingResultWindow* result = Fight();
    ASSERT_NE(result, nullptr);
    // Both in one frame: the first one wins.
    engine::PointerEventData click;
    // The handlers are called directly because Click steps four frames after each tap, which would
    // put the two choices in different frames.
    result->restartButton()->OnPointerClick(click);
    result->returnButton()->OnPointerClick(click);
    Step();
    PartyMemberSelectWindow* again = nullptr;
    // Winning dungeon 1 for the first time brings a news message, so dialogs are answered during
    // the wait. The window is looked up anew on each round, so no pointer to the earlier one is
    // used.
    ASSERT_TRUE(rt->StepUntil([&] {
        AnswerDialogs();
        return (again = PartyWindow()) && again->windowController()->IsOpened();
    }, 900));
    Step(20);
    EXPECT_TRUE(BarHidden());
    EXPECT_FALSE(manager()->uiPanels()->activeSelf());
    std::vector<int> ids;
    for (const auto& m : again->party()->GetMembers()) ids.push_back(m.Id);
    EXPECT_EQ(ids, (std::vector<int>{1, 2}));
    EXPECT_FALSE(manager()->levelUpNotice()->activeSelf());
    // Reopening the window is not yet a quest: the count stays at one until the party is decided
    // again.
    EXPECT_EQ(questStarts, 1);
    EXPECT_TRUE(rt->errors().empty()) << rt->errors().front();
}

// Cancelling must undo the step into the party window completely: same dungeon selected, same
// panel, no quest and no money spent.
TEST_F(QuestRoadTest, CancelBringsThePanelsBackWithTheDungeonSelected) {
    EnterCollecting();
    PartyMemberSelectWindow* window = OpenParty(2);
    ASSERT_NE(window, nullptr);
    // Map taps while the window is open reach the dim, not the map.
    Click(Dungeon(1)->button());
    EXPECT_FALSE(Dungeon(1)->IsSelected());
    // With a member added the party could set out, so the cancel is tried on a party that is ready
    // and not on an empty one.
    Click(Cell(1)->plusButton());
    Click(window->closeButton());
    Step(20);
    EXPECT_EQ(PartyWindow(), nullptr);
    EXPECT_TRUE(manager()->uiPanels()->activeSelf());
    EXPECT_TRUE(Dungeon(2)->IsSelected());
    EXPECT_TRUE(Dungeon(1)->gameObject()->activeSelf());
    auto* panel = manager()->informationWindow();
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    ASSERT_NE(panel->dungeonData(), nullptr);
    EXPECT_EQ(panel->dungeonData()->Id(), 2);
    // An active panel may still be half faded, so its opacity is checked as well.
    EXPECT_FLOAT_EQ(panel->canvasGroup()->alpha(), 1.0f);
    EXPECT_TRUE(BarShown());
    EXPECT_EQ(questStarts, 0);
    EXPECT_EQ(Save::Store().GetMoney().IntValue(), 500);
}

// Decide twice, or decide and cancel, before the window is gone: one quest, one payment.
TEST_F(QuestRoadTest, ASecondDecideOrACancelAfterTheDecideStartsNoSecondQuest) {
    EnterCollecting();
    PartyMemberSelectWindow* window = OpenParty(1);
    ASSERT_NE(window, nullptr);
    Click(Cell(1)->plusButton());
    // The second member is what costs money. A party of one is free, and a double payment would go
    // unseen.
    Click(Cell(1)->plusButton());
    auto* decide = window->decideButton();
    auto* close = window->closeButton();
    engine::PointerEventData click;
    // All three clicks land before the next step, while the window still exists, so it is the
    // window that has to ignore the later ones.
    decide->OnPointerClick(click);
    decide->OnPointerClick(click);
    close->OnPointerClick(click);
    Step(5);
    EXPECT_EQ(questStarts, 1);
    // One payment of 40 leaves 460; a second one would leave 420.
    EXPECT_EQ(Save::Store().GetMoney().IntValue(), 460);
    EXPECT_EQ(Save::Log().GetQuestCount(), 1);
    EXPECT_TRUE(rt->errors().empty()) << rt->errors().front();
}

} // namespace
