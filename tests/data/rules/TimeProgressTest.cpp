/*
 * Checks what real time does to the save: when a save request writes the file, how time away moves
 * the timers, and what happens when the app is paused and resumed. The tests move the clock by
 * hand and then either call SaveUtility directly or let engine frames drive the TimeProgressor and
 * AutoSave components. Timers are settled from the stored last-updated time, so that stamp is set
 * before the clock moves. The pause tests swap in a notification service that records the save
 * file at each cancel, which makes the order of the steps visible.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <algorithm>

#include "data/rules/AutoSave.h"
#include "data/rules/SaveUtility.h"
#include "data/rules/TimeProgressor.h"
#include "data/save/Save.h"
#include "data/save/records/RecordsFixture.h"
#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/TimeSpan.h"
#include "engine/device/RecordingLocalNotifications.h"
#include "engine/storage/DataFolder.h"
#include "story/TutorialPlayer.h"

namespace {

// The save file reports a failed write itself; nobody repeats it.
size_t FailedSaveReports(const std::vector<std::string>& errors) {
    // Matches either wording, and an entry that holds both still counts once.
    return static_cast<size_t>(std::count_if(errors.begin(), errors.end(), [](const std::string& e) {
        return e.find("could not be saved") != std::string::npos || e.find("could not be written") != std::string::npos;
    }));
}

using namespace Korvane::Scripts::SaveData;
using namespace Korvane::Scripts::Scenes::Common;
using Korvane::Scripts::Scenes::Main::AutoSave;
using Korvane::Scripts::Scenes::Main::SaveUtility;
using Korvane::Scripts::Scenes::Main::TimeProgressor;
using engine::DateTime;
using engine::TimeSpan;
using records_testing::RecordsFixture;

// Notices that keep, at each cancel, what the save file held then (empty when there was none):
// the order of the pause steps shows in it.
class WatchingNotifications : public engine::RecordingLocalNotifications {
public:
    // Takes the snapshot at the moment of the call, so a save made before it shows in the list and
    // one made after it does not.
    void CancelAll() override {
        RecordingLocalNotifications::CancelAll();
        fileAtCancel.push_back(FileBytes());
    }
    static std::string FileBytes() {
        const auto path = engine::DataFolder::Path() / "bundle.dat";
        // A folder standing under the file's name also reads as empty, as in the failed-save test.
        if (!std::filesystem::is_regular_file(path)) return "";
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::vector<std::string> fileAtCancel;
};

class TimeProgressTest : public RecordsFixture {
protected:
    void SetUp() override {
        RecordsFixture::SetUp();
        WriteSmallWorld();
        Save::DoLoad();
    }
    // Saving, and what AutoSave does on a pause, stay off until this flag is set.
    static void FinishTutorial() { TutorialPlayer::SetPlayed(TutorialPlayer::TutorialKind::TutorialFinish); }
    // Whether the last save request wrote: a save stamps the last-saved date with now.
    bool SavedNow() const { return Save::Log().GetLastSavedDate() == rt->clock().UtcNow(); }
};

TEST_F(TimeProgressTest, SavesWaitTenSecondsUnlessForcedAndNoneBeforeTheTutorial) {
    SaveUtility::SaveIfNeeded(true);
    EXPECT_FALSE(SavedNow()) << "the tutorial is not over";
    EXPECT_FALSE(std::filesystem::exists(engine::DataFolder::Path() / "bundle.dat"));

    FinishTutorial();
    struct Step {
        double advance;
        bool force, writes;
    };
    // The ten seconds count from the last save that wrote. With saves at 0 and 10 s, and the
    // forced one also at 10 s, the final step at 19.9 s falls 0.1 s short.
    const Step steps[] = {
        {0, false, true},   // never saved before
        {5, false, false},  // 5 s later
        {5, false, true},   // 10 s after the last save
        {0, true, true},    // forced right after
        {9.9, false, false},
    };
    int i = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(i++);
        clock().AdvanceSeconds(step.advance);
        SaveUtility::SaveIfNeeded(step.force);
        EXPECT_EQ(SavedNow(), step.writes);
    }

    // The device clock was turned back: the last save lies an hour ahead.
    Save::Log().SetLastSavedDate(clock().UtcNow() + TimeSpan::FromHours(1));
    const DateTime ahead = Save::Log().GetLastSavedDate();
    // The wait runs from the stored date even when that lies ahead. After 3,609 s only 9 s have
    // passed since it, so nothing is written; one more second makes the ten.
    clock().AdvanceSeconds(3600 + 9);
    SaveUtility::SaveIfNeeded(false);
    EXPECT_EQ(Save::Log().GetLastSavedDate(), ahead);
    clock().AdvanceSeconds(1);
    SaveUtility::SaveIfNeeded(false);
    EXPECT_TRUE(SavedNow());
    Save::Log().SetLastSavedDate(clock().UtcNow() + TimeSpan::FromDays(365));
    SaveUtility::SaveIfNeeded(true);
    EXPECT_TRUE(SavedNow()) << "a forced save writes";
    EXPECT_TRUE(rt->errors().empty());
}

TEST_F(TimeProgressTest, AFailedSaveIsLoggedOnceAndTheRecordsStayDirty) {
    FinishTutorial();
    SaveUtility::SaveIfNeeded(true);
    // The disk refuses the file: a folder stands where it goes.
    const auto file = engine::DataFolder::Path() / "bundle.dat";
    std::filesystem::remove(file);
    // The folder gets a child because an empty one could simply be removed; a filled one stays in
    // the way until remove_all.
    std::filesystem::create_directories(file / "blocked");
    Save::Store().SetMoney(Money(777));
    SaveUtility::SaveIfNeeded(true);
    EXPECT_EQ(FailedSaveReports(rt->TakeErrors()), 1u);
    // The record stays marked as changed, so the money is still due to be written by the next
    // save.
    EXPECT_TRUE(Save::Store().IsUpdated());

    std::filesystem::remove_all(file);
    SaveUtility::SaveIfNeeded(true);
    EXPECT_TRUE(rt->errors().empty());
    NextStart();
    Save::DoLoad();
    EXPECT_EQ(Save::Store().GetMoney(), Money(777)) << "the next save wrote what the failed one could not";
}

TEST_F(TimeProgressTest, RealTimeRunsOnInTheTimers) {
    struct Case {
        const char* name;
        double elapsedMinutes;
        // before: bct, fct, shop 1 and shop 3 crafting time left, letter wait (minutes)
        double bct, fct, shop1, shop3, wait;
        // after
        double bctAfter, fctAfter, shop1After, shop3After, waitAfter;
        size_t letters;
        bool paused;
    };
    // Elapsed time is taken off the cool times and crafting times, down to zero, and added to the
    // letter wait. In the first case 240 - 180 leaves 60 for shop 3, and the wait, now above ten
    // minutes, posts three letters and returns to 0. A negative elapsed time runs the other way:
    // 10 + 60 gives 70, and 20 - 60 gives -40. Pausing holds only the crafting times. Even after
    // decades just one round of letters comes.
    const Case cases[] = {
        {"three hours away", 180, 60, 10, 120, 240, 0, 0, 0, 0, 60, 0, 3, false},
        {"the clock turned back an hour", -60, 10, 0, 30, 0.5, 20, 70, 60, 90, 60.5, -40, 0, false},
        {"a minute while crafting is paused", 1, 10, 10, 5, 5, 0, 9, 9, 5, 5, 1, 0, true},
        {"decades away", 60 * 24 * 365.25 * 40, 60, 10, 120, 240, 3, 0, 0, 0, 0, 0, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives the case fresh records, so that letters posted in the one before are not counted
        // again.
        NextStart();
        auto& store = Save::Store();
        auto& making = Save::ShopMaking();
        store.SetBonusCustomerCoolTime(TimeSpan::FromMinutes(c.bct));
        store.SetFeverCoolTime(TimeSpan::FromMinutes(c.fct));
        making.StartMaking(1, 5, 1, TimeSpan::FromMinutes(c.shop1));
        making.StartMaking(3, 2, 1, TimeSpan::FromMinutes(c.shop3));
        Save::Letters().SetWaitTime(TimeSpan::FromMinutes(c.wait));
        if (c.paused) making.PauseMakingProgress();
        Save::LastUpdatedTime().SetLastUpdatedTime(clock().UtcNow());
        clock().Advance(TimeSpan::FromMinutes(c.elapsedMinutes));

        SaveUtility::ProgressTime();
        EXPECT_EQ(Save::LastUpdatedTime().GetLastUpdatedTime(), clock().UtcNow());
        EXPECT_EQ(store.GetBonusCustomerCoolTime(), TimeSpan::FromMinutes(c.bctAfter));
        EXPECT_EQ(store.GetFeverCoolTime(), TimeSpan::FromMinutes(c.fctAfter));
        EXPECT_EQ(making.GetWaitTime(1), TimeSpan::FromMinutes(c.shop1After));
        EXPECT_EQ(making.GetWaitTime(3), TimeSpan::FromMinutes(c.shop3After));
        EXPECT_EQ(Save::Letters().GetWaitTime(), TimeSpan::FromMinutes(c.waitAfter));
        size_t posted = 0;
        for (int id : {4, 2, 7}) posted += Save::Letters().IsPosted(id);
        EXPECT_EQ(posted, c.letters);
        clock().Advance(TimeSpan::FromMinutes(-c.elapsedMinutes));
    }
}

TEST_F(TimeProgressTest, TimersAtTheDurationLimitsSaturate) {
    auto& store = Save::Store();
    store.SetBonusCustomerCoolTime(TimeSpan::MaxValue());
    Save::ShopMaking().StartMaking(1, 5, 1, TimeSpan::MaxValue());
    Save::Letters().SetWaitTime(TimeSpan::MinValue());
    // Lying three days ahead, the stamp makes the elapsed time negative. That lengthens a cool
    // time already at its maximum and shortens a wait already at its minimum, so both must stay at
    // their limits instead of overflowing.
    Save::LastUpdatedTime().SetLastUpdatedTime(clock().UtcNow() + TimeSpan::FromDays(3));
    EXPECT_NO_THROW(SaveUtility::ProgressTime());
    EXPECT_EQ(store.GetBonusCustomerCoolTime(), TimeSpan::MaxValue());
    EXPECT_EQ(Save::ShopMaking().GetWaitTime(1), TimeSpan::MaxValue());
    EXPECT_EQ(Save::Letters().GetWaitTime(), TimeSpan::MinValue());

    Save::Letters().SetWaitTime(TimeSpan::MaxValue());
    // Now the elapsed time is huge and positive and is added to a wait already at its maximum. The
    // sum has to stay there and still count as over ten minutes.
    Save::LastUpdatedTime().SetLastUpdatedTime(DateTime::MinValue());
    EXPECT_NO_THROW(SaveUtility::ProgressTime());
    EXPECT_EQ(Save::Letters().GetWaitTime(), TimeSpan::Zero()) << "saturated, then posted";
}

TEST_F(TimeProgressTest, TheProgressorTicksAtOnceThenEveryIntervalAndOnResume) {
    engine::GameObject* holder = engine::GameObject::Create("TimeProgressor");
    // Keeps the component from running until its interval and the records are in place.
    holder->SetActive(false);
    holder->AddComponent<TimeProgressor>()->SetInterval(5);
    Save::LastUpdatedTime().SetLastUpdatedTime(clock().UtcNow() - TimeSpan::FromHours(3));
    // Four hours less the three away leave one hour, minus the fraction of a second that passes
    // before the first tick.
    Save::Store().SetBonusCustomerCoolTime(TimeSpan::FromHours(4));
    const DateTime start = clock().UtcNow();
    holder->SetActive(true);
    Step();
    const DateTime firstTick = Save::LastUpdatedTime().GetLastUpdatedTime();
    EXPECT_LE(firstTick - start, TimeSpan::FromSeconds(0.02)) << "a tick at once";
    EXPECT_EQ(Save::Store().GetBonusCustomerCoolTime(), TimeSpan::FromHours(1) - (firstTick - start))
        << "with the time away";

    // At 1/60 s a frame, 240 frames make 4 s, short of the interval of 5; the 120 after them make
    // 6 s and pass it.
    Step(60 * 4, 1.0 / 60);
    EXPECT_EQ(Save::LastUpdatedTime().GetLastUpdatedTime(), firstTick) << "4 s: no tick yet";
    Step(60 * 2, 1.0 / 60);
    EXPECT_GT(Save::LastUpdatedTime().GetLastUpdatedTime(), firstTick);

    engine().QueueApplicationPause(true);
    Step();
    const DateTime paused = Save::LastUpdatedTime().GetLastUpdatedTime();
    // Moves the clock without running frames, as when the app is suspended, so the hour can only
    // come in with the resume.
    clock().Advance(TimeSpan::FromHours(1));
    engine().QueueApplicationPause(false);
    Step();
    EXPECT_GE(Save::LastUpdatedTime().GetLastUpdatedTime() - paused, TimeSpan::FromHours(1)) << "settled on resume";

    engine::DestroyImmediate(holder);
}

class AutoSaveTest : public TimeProgressTest {
protected:
    void SetUp() override {
        TimeProgressTest::SetUp();
        auto watching = std::make_unique<WatchingNotifications>();
        // The engine owns the object after the move; this pointer only observes it and must not be
        // used once the service is gone.
        notices = watching.get();
        engine().SetService<engine::ILocalNotifications>(std::move(watching));
        engine::GameObject::Create("AutoSave")->AddComponent<AutoSave>();
        // One selling table, so a background sale has a length.
        Save::StoreTables().SetItem(1, 9, 3, 1);
    }
    void Pause(bool paused) {
        // The pause is only queued here and takes effect in the frame that follows.
        engine().QueueApplicationPause(paused);
        Step();
    }
    WatchingNotifications* notices = nullptr;
};

TEST_F(AutoSaveTest, LeavingStartsTheSaleThenSavesThenSendsAndComingBackRemoves) {
    Pause(true);
    EXPECT_FALSE(Save::BackgroundSale().IsStarted()) << "before the tutorial nothing happens";
    EXPECT_FALSE(std::filesystem::exists(engine::DataFolder::Path() / "bundle.dat"));
    EXPECT_TRUE(notices->fileAtCancel.empty());
    Pause(false);
    EXPECT_EQ(notices->fileAtCancel, (std::vector<std::string>{""})) << "removed on every resume";

    FinishTutorial();
    Pause(true);
    EXPECT_TRUE(Save::BackgroundSale().IsStarted());
    // Stops the test if the second entry is missing, since reading it below would be out of range.
    ASSERT_EQ(notices->fileAtCancel.size(), 2u);
    EXPECT_NE(notices->fileAtCancel[1], "");
    // Equal bytes also mean that the file was not changed after the notices were cancelled.
    EXPECT_EQ(notices->fileAtCancel[1], WatchingNotifications::FileBytes()) << "saved before the notice";
    Pause(false);
    EXPECT_EQ(notices->fileAtCancel.size(), 3u);
    EXPECT_TRUE(Save::BackgroundSale().IsStarted()) << "only the store settles the sale";
    EXPECT_TRUE(notices->Pending().empty());
    EXPECT_TRUE(rt->errors().empty());

    NextStart();
    Save::DoLoad();
    EXPECT_TRUE(Save::BackgroundSale().IsStarted()) << "the sale started before the save";
}

TEST_F(AutoSaveTest, AFailedSaveOnTheWayOutIsLoggedAndWrittenNextTime) {
    FinishTutorial();
    const auto file = engine::DataFolder::Path() / "bundle.dat";
    // Blocks the file from the start, so the first pause has nothing it can write to.
    std::filesystem::create_directories(file / "blocked");
    Pause(true);
    EXPECT_EQ(FailedSaveReports(rt->TakeErrors()), 1u);
    EXPECT_TRUE(Save::BackgroundSale().IsUpdated()) << "still to be written";
    EXPECT_EQ(notices->fileAtCancel.size(), 1u) << "the notice is still handled";
    Pause(false);
    std::filesystem::remove_all(file);
    Pause(true);
    EXPECT_TRUE(rt->errors().empty());
    NextStart();
    Save::DoLoad();
    EXPECT_TRUE(Save::BackgroundSale().IsStarted()) << "the next save wrote it";
}

} // namespace
