/*
 * Plays whole quests from the start to the result and checks what they leave in the result and in
 * the save. RunQuest sets up a processor, listens to its messages and states, starts its task and
 * steps frames until the task completes or the frame limit is reached. It gathers the findings
 * into an Outcome, which a test checks field by field or compares with a second run. Automatic
 * collection stands in for a player's hand, and without it the items are left to vanish. Settings
 * in the save, such as the challenge mode, are made before RunQuest is called.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "CollectingFixture.h"
#include "collecting/BattleRig.h"
#include "collecting/battle/BattleProcessor.h"
#include "collecting/battle/BattleTemplates.h"
#include "collecting/battle/DungeonMonsterSelector.h"
#include "collecting/messages/AutoBattleOnMessage.h"
#include "collecting/messages/BossDefeatedMessage.h"
#include "collecting/messages/ItemDisappearMessage.h"
#include "engine/core/GameObject.h"
#include "engine/rx/Timers.h"
#include "foundation/AddressableManager.h"
#include "foundation/MessageSystem.h"
#include "story/TutorialPlayer.h"

namespace {

using namespace Korvane::Scripts;
using namespace Korvane::Scripts::Scenes::Dungeon;
using engine::GameObject;
using SaveData::Save;
using State = BattleProcessor::ProcessState;
namespace Msg = Scenes::Collecting::Messages;

// What a quest left behind: two runs with the same seeds and save must agree on all of it.
struct Outcome {
    bool finished = false;
    bool win = false;
    std::vector<int> itemIds;
    std::vector<int> hitPoints;
    int monsterDefeats = 0;
    int bossDefeats = 0;
    // Frames stepped until the task completed. Comparing it makes two runs agree in length, not
    // just in what they earned.
    int endFrame = 0;
    int vanished = 0;
    bool cleared = false;
    int battles = 0;
    // The defaulted comparison covers each member, so a field added here joins the equality check
    // by itself.
    bool operator==(const Outcome&) const = default;
};

class QuestTest : public collecting_testing::CollectingFixture {
protected:
    void SetUp() override {
        CollectingFixture::SetUp();
        BattleTemplates::Register();
        Scenes::Common::TutorialPlayer::SetPlayed(Scenes::Common::TutorialPlayer::TutorialKind::TutorialFinish);
    }


    // Runs a whole quest at a fixed 1/60 s; `autoCollect` gathers every item as it lands.
    Outcome RunQuest(int dungeonId, const std::vector<int>& soldiers, bool autoCollect = false, int maxFrames = 60 * 240) {
        BattleProcessor* processor = collecting_testing::MakeBattleProcessor();
        // Automatic collection needs both the unlock in the save and the message. The message is
        // published on every change to the Battle state, so it is switched on again for each
        // battle of the quest.
        if (autoCollect) {
            Save::DungeonStages().SetAutoCollectUnlocked(dungeonId, true);
            processor->State()
                .Where([](State s) { return s == State::Battle; })
                .Subscribe([](State) { Scenes::Main::MessageSystem::Publish(Msg::AutoBattleOnMessage::Create()); })
                .AddTo(processor);
        }
        Outcome outcome;
        // These listeners are in place before Initialize and StartProcess, so the first battle's
        // changes are counted too.
        Scenes::Main::MessageSystem::Receive<Msg::ItemDisappearMessage>()
            .Subscribe([&outcome](const auto&) { ++outcome.vanished; })
            .AddTo(processor);
        processor->State()
            .Where([](State s) { return s == State::Prepare; })
            .Subscribe([&outcome](State) { ++outcome.battles; })
            .AddTo(processor);
        const auto& stage = MasterData::MD::DungeonStage().GetData(dungeonId);
        processor->Initialize(&stage, PartyStatus(soldiers), DungeonMonsterSelector(dungeonId).Select());
        // The log keeps running totals, so the values from before the quest are subtracted at the
        // end.
        const int defeatsBefore = Save::Log().GetMonsterDefeatCount();
        const int bossesBefore = Save::Log().GetBossDefeatCount();
        auto task = processor->StartProcess(processor->GetCancellationTokenOnDestroy());
        std::optional<BattleProcessor::ProcessResult> result;
        int frame = 0;
        // The default limit of 14400 frames is 240 s of game time. It ends a quest that never
        // completes, instead of hanging the test run.
        for (; frame < maxFrames && !task.IsCompleted(); ++frame) {
            // Asked on each frame, because the loop does not know when the result window will open
            // and the quest waits for its answer.
            collecting_testing::AnswerResultWindow();
            Step();
        }
        outcome.endFrame = frame;
        // At the frame limit there is no result to read, so `finished` stays false and only the
        // frame count and the two message counters are filled. Tests therefore check `finished`
        // first.
        if (!task.IsCompleted()) return outcome;
        result = task.GetResult();
        outcome.finished = true;
        outcome.win = result->IsWin;
        outcome.itemIds = processor->GetCollectedItemIds();
        for (const auto& p : result->PartyStatus.GetParameters()) {
            outcome.hitPoints.push_back(result->PartyStatus.GetHitPoint(p.MemberNo).Value());
        }
        outcome.monsterDefeats = Save::Log().GetMonsterDefeatCount() - defeatsBefore;
        outcome.bossDefeats = Save::Log().GetBossDefeatCount() - bossesBefore;
        outcome.cleared = Save::DungeonStages().IsCleared(dungeonId);
        EXPECT_TRUE(rt->errors().empty()) << (rt->errors().empty() ? "" : rt->errors().front());
        return outcome;
    }
};

// The weakest setup: one soldier, no guard press and nobody to pick up items. The win must still
// be recorded in the save, with a clear count of 1.
TEST_F(QuestTest, TheFirstDungeonIsWonByOneFreshSwordsmanWithoutGuarding) {
    const Outcome outcome = RunQuest(1, {1});
    ASSERT_TRUE(outcome.finished);
    EXPECT_TRUE(outcome.win);
    EXPECT_EQ(outcome.battles, 5);
    EXPECT_EQ(outcome.monsterDefeats, 5);
    EXPECT_EQ(outcome.bossDefeats, 1);
    EXPECT_TRUE(outcome.cleared);
    EXPECT_EQ(Save::DungeonStages().GetClearCount(1), 1);
    ASSERT_EQ(outcome.hitPoints.size(), 1u);
    EXPECT_GT(outcome.hitPoints[0], 0);
    EXPECT_LT(outcome.hitPoints[0], PartyStatus({1}).GetHitPoint(1).Value());  // damage carried from battle to battle
    EXPECT_TRUE(outcome.itemIds.empty());  // nobody touched the field
    // A box alone holds 30 items at multiplier 1 with no bonus, so more than 30 means that items
    // dropped by hits vanished as well.
    EXPECT_GT(outcome.vanished, 30);       // the box's items too
}

TEST_F(QuestTest, AutoCollectionGathersEveryItemAndStocksIt) {
    const Outcome outcome = RunQuest(1, {1, 1, 1}, true);
    ASSERT_TRUE(outcome.finished);
    EXPECT_TRUE(outcome.win);
    EXPECT_EQ(outcome.vanished, 0);
    // 30 items from the box and at least one for each of the five battles.
    EXPECT_GE(outcome.itemIds.size(), 30u + 5u);
    // Gathered ids can repeat, so they are counted per item before being compared with the save.
    std::map<int, int> counts;
    for (int id : outcome.itemIds) ++counts[id];
    for (const auto& [id, count] : counts) {
        // The stock stops at 999, while the count of items ever gained goes on.
        EXPECT_EQ(Save::Items().GetStock(id), std::min(count, 999)) << id;
        EXPECT_EQ(Save::Items().GetGetCount(id), count) << id;
    }
}

TEST_F(QuestTest, EqualSeedsGiveEqualQuests) {
    Seed(5);
    const Outcome first = RunQuest(2, {1, 2}, true);
    // Two quests cut off at the frame limit could also be equal, so the first must really have
    // finished.
    ASSERT_TRUE(first.finished);
    // A fresh run over a fresh save: same seeds, same input, same quest frame for frame.
    TearDown();
    // The framework's own TearDown at the end of the test matches this second SetUp. The first
    // Outcome survives the rebuild because it holds plain values and no pointers into the old
    // scene.
    SetUp();
    Seed(5);
    const Outcome second = RunQuest(2, {1, 2}, true);
    EXPECT_EQ(first, second);
}

TEST_F(QuestTest, ALostQuestStocksWhatWasGatheredAndClearsNothing) {
    // A soldier far too weak for dungeon 7: it falls in the first battle.
    const Outcome outcome = RunQuest(7, {2}, true);
    ASSERT_TRUE(outcome.finished);
    EXPECT_FALSE(outcome.win);
    EXPECT_FALSE(outcome.cleared);
    // No monster fell, so the quest was lost in its first battle.
    EXPECT_EQ(outcome.monsterDefeats, 0);
    // The lost battle began at full hit points; the result carries those.
    EXPECT_EQ(outcome.hitPoints, (std::vector<int>{PartyStatus({2}).GetHitPoint(1).Value()}));
    // Losing does not take the items away: each id gathered before the defeat is in stock.
    for (int id : outcome.itemIds) EXPECT_GE(Save::Items().GetStock(id), 1);
}

} // namespace

namespace {

TEST_F(QuestTest, ChallengeModeDropsThreeBoxesAndMarksTheChallengeCleared) {
    Save::DungeonStages().SetChallengeMode(1, true);
    // Stays -1 unless the boss message arrives, so the later check for 0 or more proves that it
    // was sent.
    int bossFrame = -1;
    int frame = 0;
    // The watcher carries its own listeners, because the processor they could be tied to is only
    // created inside RunQuest.
    auto* watcher = GameObject::Create("Watcher");
    Scenes::Main::MessageSystem::Receive<Msg::BossDefeatedMessage>()
        .Subscribe([&](const auto&) { bossFrame = frame; })
        .AddTo(watcher);
    engine::EveryUpdate().Subscribe([&](int64_t) { ++frame; }).AddTo(watcher);
    const Outcome outcome = RunQuest(1, {1, 1, 1, 1, 1, 1}, true);
    ASSERT_TRUE(outcome.finished);
    ASSERT_TRUE(outcome.win) << "six soldiers beat the challenge of dungeon 1";
    EXPECT_TRUE(Save::DungeonStages().IsChallengeModeCleared(1));
    EXPECT_GE(bossFrame, 0);
    // Three boxes of ceil(1.5 × 30) = 45 items each, the boss's own 8 × 1 and the earlier hits.
    EXPECT_GE(outcome.itemIds.size(), 3u * 45u + 8u);
    EXPECT_EQ(outcome.vanished, 0);
}

} // namespace
