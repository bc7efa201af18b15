#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/master/MD.h"
#include "data/save/Save.h"
#include "engine/core/GameObject.h"
#include "menu/MenuFixture.h"
#include "menu/achievements/AchievementClearNotifier.h"

namespace {

using Korvane::Marquet::AchievementClearNotifier;
using Korvane::Scripts::MasterData::MD;
using Korvane::Scripts::MasterData::Types::AchievementCategory;
using Korvane::Scripts::SaveData::Save;
using Korvane::Scripts::Scenes::Common::StoreRank;
using Korvane::Scripts::Scenes::Common::TutorialPlayer;

// The store-rank rows 1 to 6 ask for ranks 2 to 7.
class AchievementClearNotifierTest : public menu_test::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        TutorialPlayer::SetPlayed(TutorialPlayer::TutorialKind::TutorialFinish);
        ShowMenu();
        notifier = AchievementClearNotifier::Instance();
        ASSERT_NE(notifier, nullptr);
    }
    // Steps `seconds` and notes every title the banner shows, once per showing.
    void Watch(double seconds) {
        const int frames = static_cast<int>(seconds * 60);
        for (int i = 0; i < frames; ++i) {
            Step();
            const bool shown = notifier && notifier->view()->activeSelf();
            // Banners follow each other without a gap: a new title is a new banner.
            if (shown && (!wasShown || titles.empty() || titles.back() != notifier->titleLabel()->text()))
                titles.push_back(notifier->titleLabel()->text());
            wasShown = shown;
        }
    }
    static std::string Title(int id) { return MD::Achievement().GetData(id).Title(); }
    static bool Cleared(int id) { return Save::Achievements().IsCleared(id); }

    AchievementClearNotifier* notifier = nullptr;
    std::vector<std::string> titles;
    bool wasShown = false;
};

// Two checks while the banner shows queue the same rows twice; each is cleared and shown once,
// in table order, one banner every 2.5 s; the banner starts inside the screen and hides 200 above.
TEST_F(AchievementClearNotifierTest, ARowQueuedTwiceIsShownOnce) {
    Save::Store().SetRank(StoreRank(3));
    EXPECT_EQ(notifier->hiddenViewPosition().y - notifier->defaultViewPosition().y, 200);
    auto first = AchievementClearNotifier::NotifyIfNeededAsync(AchievementCategory::StoreRank);
    EXPECT_TRUE(Cleared(1));
    EXPECT_FALSE(Cleared(2));
    Watch(0.3);
    auto second = AchievementClearNotifier::NotifyIfNeededAsync(AchievementCategory::StoreRank);
    // Two banners of 2.5 s: a third showing of the repeated row would still be running.
    Watch(4.9);
    EXPECT_FALSE(notifier->IsNotifying());
    EXPECT_EQ(titles, (std::vector<std::string>{Title(1), Title(2)}));
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_TRUE(Cleared(2));
    EXPECT_FALSE(notifier->IsNotifying());
    // Nothing new: nothing shown, the notifier stays idle.
    AchievementClearNotifier::NotifyIfNeededAsync(AchievementCategory::StoreRank).Forget();
    EXPECT_FALSE(notifier->IsNotifying());
    Watch(1);
    EXPECT_EQ(titles.size(), 2u);
}

// Before the opening tutorial ends, checks award nothing.
TEST_F(AchievementClearNotifierTest, NothingBeforeTheTutorialEnds) {
    Relaunch();
    Korvane::Scripts::Scenes::Common::Event::StoryTemplates::Register();
    ShowMenu();
    Save::Store().SetRank(StoreRank(7));
    auto check = AchievementClearNotifier::NotifyIfNeededAsync(AchievementCategory::None);
    EXPECT_TRUE(check.IsCompleted());
    for (int id = 1; id <= 6; ++id) EXPECT_FALSE(Cleared(id));
}

// The last ordinary row and the all-complete row: in one run when the check starts the loop.
// A check made while a loop runs only queues, and its all-complete look comes before its row is
// cleared: it ends at once, and the all-complete row comes from the running check's own look.
TEST_F(AchievementClearNotifierTest, AllCompleteAfterTheCategoryOrOnlyAtALaterCheck) {
    const int allComplete = 72;
    for (const bool loopRunning : {false, true}) {
        SCOPED_TRACE(loopRunning ? "a loop runs" : "idle");
        for (const auto& row : MD::Achievement().GetAllData()) Save::Achievements().SetCleared(row.Id(), false);
        for (const auto& row : MD::Achievement().GetAllData()) {
            if (row.Id() != 6 && row.Id() != allComplete && row.Id() != 5) Save::Achievements().SetCleared(row.Id(), true);
        }
        Save::Store().SetRank(StoreRank(6));
        titles.clear();
        if (loopRunning) {
            // Row 5 (rank 6) starts a loop; the check for row 6 then only queues.
            AchievementClearNotifier::NotifyIfNeededAsync(AchievementCategory::StoreRank).Forget();
            Watch(0.2);
            Save::Store().SetRank(StoreRank(7));
            auto second = AchievementClearNotifier::NotifyIfNeededAsync(AchievementCategory::StoreRank);
            EXPECT_TRUE(second.IsCompleted());
            EXPECT_FALSE(Cleared(allComplete));
            Watch(9);
            EXPECT_EQ(titles, (std::vector<std::string>{Title(5), Title(6), Title(allComplete)}));
            EXPECT_TRUE(Cleared(allComplete));
        } else {
            Save::Achievements().SetCleared(5, true);
            Save::Store().SetRank(StoreRank(7));
            AchievementClearNotifier::NotifyIfNeededAsync(AchievementCategory::StoreRank).Forget();
            Watch(6);
            EXPECT_EQ(titles, (std::vector<std::string>{Title(6), Title(allComplete)}));
            EXPECT_TRUE(Cleared(allComplete));
        }
    }
}

// The notifier destroyed mid-banner: the banner shown is awarded, the queued rows are not, and
// with no notifier a check does nothing.
TEST_F(AchievementClearNotifierTest, ADestroyedNotifierLeavesQueuedRowsUncleared) {
    Save::Store().SetRank(StoreRank(4));
    auto check = AchievementClearNotifier::NotifyIfNeededAsync(AchievementCategory::StoreRank);
    Watch(0.2);
    engine::DestroyImmediate(notifier->gameObject());
    notifier = nullptr;
    Step();
    EXPECT_TRUE(check.IsCompleted());
    EXPECT_TRUE(Cleared(1));
    EXPECT_FALSE(Cleared(2));
    EXPECT_FALSE(Cleared(3));
    EXPECT_EQ(AchievementClearNotifier::Instance(), nullptr);
    EXPECT_TRUE(AchievementClearNotifier::NotifyIfNeededAsync(AchievementCategory::StoreRank).IsCompleted());
    EXPECT_FALSE(Cleared(2));
}

} // namespace
