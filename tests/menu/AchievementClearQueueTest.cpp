/*
 * Checks which achievement rows a check queues, in which order they come out and when they count
 * as cleared, with no banner or scene involved. Enqueue looks at the saved progress and queues the
 * rows that are met; TakeNext hands them out one by one and marks each cleared. All-complete
 * therefore depends on the order of calls: it is met only after the other rows have been taken,
 * not merely queued. The fixture writes its own small achievement table, and the expected ids
 * follow from its rows.
 */
#include "menu/AchievementClearQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/master/MD.h"
#include "data/save/Save.h"
#include "data/save/records/RecordsFixture.h"

namespace {

using namespace Korvane::Scripts::SaveData;
using namespace Korvane::Scripts::Scenes::Common;
using Korvane::Marquet::AchievementClearQueue;
using Category = AchievementClearQueue::AchievementCategory;
using records_testing::RecordsFixture;

class AchievementClearQueueTest : public RecordsFixture {
protected:
    void SetUp() override {
        RecordsFixture::SetUp();
        WriteSmallWorld();
        // Table order differs from id order; 7 is secret.
        Write("MasterData/achievement_list.asset",
              "id,no,title_ja,title_en,rank,open_condition,category,sub_category,required_value,description_ja,"
              "description_en\n"
              "3,1,店主,Owner,1,1,StoreRank,0,2,説明,Text\n"
              "1,2,人気者,Favourite,2,1,StoreRank,0,3,説明,Text\n"
              "2,3,旅人,Traveller,1,1,QuestCount,0,1,説明,Text\n"
              "7,4,秘密,Secret,3,2,FeverCount,0,1,説明,Text\n"
              "9,5,達人,Master,5,1,AllComplete,0,1,説明,Text\n");
    }

    // What the banner loop would announce, in order, until the queue is empty.
    static std::vector<int> Drain(AchievementClearQueue& queue) {
        // Draining also changes the save, since each row taken is marked cleared; a null entry
        // ends the loop.
        std::vector<int> shown;
        while (const auto* entry = queue.TakeNext()) shown.push_back(entry->Id());
        return shown;
    }
};

TEST_F(AchievementClearQueueTest, ChecksWaitForTheEndOfTheTutorial) {
    EXPECT_FALSE(AchievementClearQueue::IsCheckAllowed());
    // The check is allowed once flag 11 is set, and that is the only change between the two
    // expectations.
    Save::Tutorials().SetPlayedFlag(11, true);
    EXPECT_TRUE(AchievementClearQueue::IsCheckAllowed());
}

TEST_F(AchievementClearQueueTest, QueuesMetUnclearedRowsOfTheCategoryInTableOrder) {
    struct Case {
        const char* name;
        Category category;
        int rank;
        int quests;
        std::vector<int> alreadyCleared;
        std::vector<int> shown;
    };
    // Worked from the table: rank 3 meets row 3 (needs 2) and row 1 (needs 3), shown as 3, 1
    // because that is their table order. Rank 2 meets only row 3, and rank 1 neither. One quest is
    // enough for row 2. With no category filter and nothing cleared, row 9 stays out, because 3, 1
    // and 2 are still uncleared when Enqueue looks.
    const std::vector<Case> cases = {
        {"both rank rows met", Category::StoreRank, 3, 1, {}, {3, 1}},
        {"one rank row met", Category::StoreRank, 2, 1, {}, {3}},
        {"a cleared row is never shown again", Category::StoreRank, 3, 1, {3}, {1}},
        {"another category's row waits", Category::QuestCount, 3, 1, {}, {2}},
        {"nothing new", Category::StoreRank, 1, 1, {}, {}},
        {"every category", Category::None, 3, 1, {}, {3, 1, 2}},
        {"every category, the last ordinary row makes all-complete", Category::None, 3, 1, {3, 1, 2}, {9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cases must not inherit cleared rows: the first one clears row 3 and the second expects
        // it to be shown again.
        NextStart();
        Save::Store().SetRank(StoreRank(c.rank));
        Save::Log().SetQuestCount(c.quests);
        for (int id : c.alreadyCleared) Save::Achievements().SetCleared(id, true);
        AchievementClearQueue queue;
        // The return value tells whether the check found anything to show.
        EXPECT_EQ(queue.Enqueue(c.category), !c.shown.empty());
        EXPECT_EQ(Drain(queue), c.shown);
        EXPECT_TRUE(queue.IsEmpty());
        for (int id : c.shown) EXPECT_TRUE(Save::Achievements().IsCleared(id)) << id;
    }
}

TEST_F(AchievementClearQueueTest, ARowQueuedTwiceIsClearedAndShownOnce) {
    Save::Store().SetRank(StoreRank(2));
    AchievementClearQueue queue;
    ASSERT_TRUE(queue.Enqueue(Category::StoreRank));
    // Queuing does not mark the row, so a second check before the first TakeNext still finds it.
    ASSERT_TRUE(queue.Enqueue(Category::StoreRank));
    EXPECT_FALSE(Save::Achievements().IsCleared(3));

    const auto* first = queue.TakeNext();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Id(), 3);
    // Marked before its banner runs.
    EXPECT_TRUE(Save::Achievements().IsCleared(3));
    EXPECT_EQ(queue.TakeNext(), nullptr);
    EXPECT_TRUE(queue.IsEmpty());
}

TEST_F(AchievementClearQueueTest, AllCompleteDependsOnWhetherTheLoopWasRunning) {
    // The secret row stays open throughout: it does not hold all-complete back.
    struct Case {
        const char* name;
        bool loopAlreadyRunning;
        std::vector<int> shownInThisRun;
    };
    const std::vector<Case> cases = {
        // The check starts the loop: all-complete is looked at once the rank banners are done.
        {"check starts the loop", false, {3, 1, 9}},
        // A loop is busy: all-complete is looked at before the queued rows are cleared.
        {"loop already running", true, {3, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NextStart();
        // A rank check never queues row 2, so it is cleared by hand; that leaves rows 3 and 1 as
        // all that all-complete waits for.
        Save::Achievements().SetCleared(2, true);
        Save::Store().SetRank(StoreRank(3));
        AchievementClearQueue queue;
        queue.Enqueue(Category::StoreRank);
        std::vector<int> shown;
        // Draining here clears 3 and 1 before the all-complete check, which then finds row 9.
        // Without it both are still uncleared at that check, and row 9 is not queued.
        if (!c.loopAlreadyRunning) shown = Drain(queue);
        queue.Enqueue(Category::AllComplete);
        for (int id : Drain(queue)) shown.push_back(id);
        EXPECT_EQ(shown, c.shownInThisRun);
        if (c.loopAlreadyRunning) {
            // The next check of any category picks it up.
            EXPECT_TRUE(queue.Enqueue(Category::AllComplete));
            EXPECT_EQ(Drain(queue), std::vector<int>{9});
        }
        EXPECT_FALSE(Save::Achievements().IsCleared(7));
    }
}

} // namespace
