/*
 * Checks scheduling, storing and delivering local notifications, first with the desktop
 * implementation and then with the recording fake. A notice goes into the pending list and into a
 * file in the data folder, and a stepped frame hands it over once the test clock has reached its
 * time. Tests therefore move the clock first and call Step afterwards, since moving the clock
 * alone delivers nothing. Several tests build a second, default DesktopLocalNotifications just to
 * see what the file holds. Permission answers also wait for a frame.
 */
#include "engine/device/DesktopLocalNotifications.h"
#include "engine/device/RecordingLocalNotifications.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/device/DeviceServices.h"
#include "harness/EngineFixture.h"

namespace engine {
namespace {

class DesktopLocalNotificationsTest : public testing::EngineFixture {
protected:
    // Makes a desktop implementation the engine's service, so that Step drives it, and collects
    // its deliveries in the fixture. Calling it again replaces the earlier service, and references
    // to that one must no longer be used.
    DesktopLocalNotifications& Install(bool permitted = true)
    {
        auto& n = engine().SetService<ILocalNotifications>(
            std::make_unique<DesktopLocalNotifications>(std::nullopt, permitted));
        // The cast holds because the object was created as this type in the statement above.
        auto& desktop = static_cast<DesktopLocalNotifications&>(n);
        desktop.SetDeliveryHandler([this](const ScheduledNotification& notice) { delivered.push_back(notice); });
        return desktop;
    }

    std::filesystem::path File() const { return rt->dataDir() / "notifications.json"; }

    // Filled in the order of delivery, so tests can check sequence as well as count.
    std::vector<ScheduledNotification> delivered;
};

TEST_F(DesktopLocalNotificationsTest, NoticeFiresOnTheFirstFrameAtOrAfterItsTime)
{
    auto& notifications = Install();
    notifications.RegisterChannel({"channel_default", "ゲーム進行のお知らせ", "時間経過によるゲームの進行をお知らせします。"});
    const DateTime scheduledAt = clock().UtcNow();
    notifications.Schedule("sold_out", "", "売り切れました", TimeSpan::FromMinutes(30), "channel_default");

    ASSERT_EQ(notifications.Pending().size(), 1u);
    EXPECT_EQ(notifications.Pending()[0].fireTime, scheduledAt + TimeSpan::FromMinutes(30));
    ASSERT_EQ(notifications.Channels().size(), 1u);
    EXPECT_EQ(notifications.Channels()[0].id, "channel_default");

    // Stops at 29:59 of the 30 minutes; the later one-second advance reaches the due time itself,
    // which already counts as due.
    clock().Advance(TimeSpan::FromMinutes(30) - TimeSpan::FromSeconds(1));
    Step();
    EXPECT_TRUE(delivered.empty()) << "not yet due";

    clock().Advance(TimeSpan::FromSeconds(1));
    Step();
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].identifier, "sold_out");
    EXPECT_EQ(delivered[0].title, "");
    EXPECT_EQ(delivered[0].text, "売り切れました");
    EXPECT_EQ(delivered[0].channelId, "channel_default");
    EXPECT_TRUE(notifications.Pending().empty());

    Step(3);
    EXPECT_EQ(delivered.size(), 1u) << "delivered once";
    // A fresh object knows only what the file says, so an empty list means delivery updated the
    // file as well as the list in memory.
    EXPECT_TRUE(DesktopLocalNotifications().Pending().empty()) << "gone from the file too";
}

TEST_F(DesktopLocalNotificationsTest, SameIdentifierReplacesAndCancelAllEmpties)
{
    auto& notifications = Install();
    notifications.Schedule("sold_out", "", "first", TimeSpan::FromMinutes(10), "channel_default");
    notifications.Schedule("sold_out", "", "second", TimeSpan::FromMinutes(20), "channel_default");
    notifications.Schedule("other", "t", "third", TimeSpan::FromMinutes(5), "channel_default");
    // Three calls leave two notices, because the second "sold_out" takes the place of the first.
    // It also keeps the front position although "other" is due sooner, so the pending list is not
    // sorted by time.
    ASSERT_EQ(notifications.Pending().size(), 2u);
    EXPECT_EQ(notifications.Pending()[0].text, "second");

    notifications.CancelAll();
    EXPECT_TRUE(notifications.Pending().empty());
    // One hour is beyond all the delays used above, so anything left behind by the cancel would be
    // delivered now.
    clock().Advance(TimeSpan::FromHours(1));
    Step();
    EXPECT_TRUE(delivered.empty());
    EXPECT_TRUE(DesktopLocalNotifications().Pending().empty());
}

TEST_F(DesktopLocalNotificationsTest, ScheduleOutlivesTheRunAndOverdueNoticesComeInTimeOrder)
{
    {
        // This object is not installed in the engine and ends with the scope, so the file is the
        // only link to the one installed later.
        DesktopLocalNotifications first;
        // The later notice is scheduled first on purpose: delivery in scheduling order would give
        // "late" before "early".
        first.Schedule("late", "", "b", TimeSpan::FromMinutes(20), "channel_default");
        first.Schedule("early", "", "a", TimeSpan::FromMinutes(10), "channel_default");
    }
    clock().Advance(TimeSpan::FromHours(2));
    auto& notifications = Install();
    ASSERT_EQ(notifications.Pending().size(), 2u);
    Step();
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_EQ(delivered[0].identifier, "early");
    EXPECT_EQ(delivered[1].identifier, "late");
}

TEST_F(DesktopLocalNotificationsTest, HandlerMayScheduleTheNextNotice)
{
    auto& notifications = Install();
    // Schedules from inside a delivery, while the service is still handing out due notices. The
    // new one must join the pending list without upsetting that pass.
    notifications.SetDeliveryHandler([&](const ScheduledNotification& notice) {
        delivered.push_back(notice);
        // Only the first delivery schedules another; without this check every delivery would add
        // one more.
        if (delivered.size() == 1)
            notifications.Schedule("again", "", "again", TimeSpan::FromMinutes(1), "channel_default");
    });
    // A zero delay makes the notice due at once, but it is still delivered by a frame and not by
    // Schedule.
    notifications.Schedule("once", "", "once", TimeSpan::Zero(), "channel_default");
    Step();
    ASSERT_EQ(delivered.size(), 1u);
    ASSERT_EQ(notifications.Pending().size(), 1u);
    EXPECT_EQ(notifications.Pending()[0].identifier, "again");
    clock().Advance(TimeSpan::FromMinutes(1));
    Step();
    EXPECT_EQ(delivered.size(), 2u);
}

TEST_F(DesktopLocalNotificationsTest, WithoutAHandlerADueNoticeIsShownOnStderr)
{
    auto& notifications = Install();
    // Takes away the handler that Install has just set.
    notifications.SetDeliveryHandler(nullptr);
    notifications.Schedule("sold_out", "Shop", "Sold out", TimeSpan::FromMinutes(1), "channel_default");
    notifications.Schedule("energy", "", "Energy is full", TimeSpan::FromMinutes(1), "channel_default");
    clock().Advance(TimeSpan::FromMinutes(1));
    ::testing::internal::CaptureStderr();
    Step();
    const std::string shown = ::testing::internal::GetCapturedStderr();
    // An empty title is dropped together with its separator: "Shop" and "Sold out" give "Shop:
    // Sold out", while the second notice shows its text alone. Notices due at the same time keep
    // the order in which they were scheduled.
    EXPECT_EQ(shown, "notification: Shop: Sold out\nnotification: Energy is full\n");
    EXPECT_TRUE(notifications.Pending().empty());
}

TEST_F(DesktopLocalNotificationsTest, UnreadableScheduleFileReadsAsEmpty)
{
    // Three kinds of damage: text that is not JSON, valid JSON that is an object instead of a
    // list, and a list entry whose time cannot be read.
    for (const char* content : {"{ not json", "{\"identifier\": \"x\"}",
                                R"([{"identifier": "x", "title": "", "text": "", "channel": "c", "fireTime": "yesterday"}])"}) {
        SCOPED_TRACE(content);
        // The temporary stream replaces the previous content and closes at the end of the
        // statement, so the next line reads a finished file.
        std::ofstream(File()) << content;
        EXPECT_TRUE(DesktopLocalNotifications().Pending().empty());
    }
}

TEST_F(DesktopLocalNotificationsTest, PermissionIsAnsweredOnALaterFrame)
{
    for (bool permitted : {true, false}) {
        auto& notifications = Install(permitted);
        EXPECT_EQ(notifications.IsPermitted(), permitted);
        std::optional<bool> answer;
        notifications.RequestPermission([&](bool granted) { answer = granted; });
        // The callback must not run inside RequestPermission, even though the answer is already
        // settled.
        EXPECT_FALSE(answer.has_value());
        Step();
        EXPECT_EQ(answer, permitted);
    }
}

TEST_F(DesktopLocalNotificationsTest, PermissionRequestCanBeAwaited)
{
    Install(false);
    // Goes through the accessor, which finds the instance that Install has put into the engine.
    Task<bool> request = LocalNotifications().RequestPermissionAsync();
    EXPECT_FALSE(request.IsCompleted());
    Step();
    ASSERT_TRUE(request.IsCompleted());
    EXPECT_FALSE(request.GetResult());
}

class RecordingLocalNotificationsTest : public testing::EngineFixture {};

TEST_F(RecordingLocalNotificationsTest, RecordsCallsAndAnswersThePermissionQuestionAsTold)
{
    auto& fake = static_cast<RecordingLocalNotifications&>(
        engine().SetService<ILocalNotifications>(std::make_unique<RecordingLocalNotifications>()));
    fake.SetPermitted(false);
    // The coming answer differs from the present state, so the checks can tell asking from being
    // answered: permission stays false until the frame that delivers true, and then changes with
    // it.
    fake.SetPermissionAnswer(true);
    std::optional<bool> answer;
    fake.RequestPermission([&](bool granted) { answer = granted; });
    EXPECT_FALSE(fake.IsPermitted());
    Step();
    EXPECT_EQ(answer, true);
    EXPECT_TRUE(fake.IsPermitted());
    EXPECT_EQ(fake.PermissionRequestCount(), 1);

    fake.Schedule("sold_out", "", "a", TimeSpan::FromMinutes(30), "channel_default");
    fake.CancelAll();
    fake.Schedule("sold_out", "", "b", TimeSpan::FromMinutes(10), "channel_default");
    ASSERT_EQ(fake.Pending().size(), 1u);
    EXPECT_EQ(fake.Pending()[0].text, "b");
    EXPECT_EQ(fake.Pending()[0].fireTime, clock().UtcNow() + TimeSpan::FromMinutes(10));
    // Pending shows what is still waiting, here only "b", while Scheduled keeps every call,
    // including the one cancelled in between.
    EXPECT_EQ(fake.Scheduled().size(), 2u);
    EXPECT_EQ(fake.CancelAllCount(), 1);
}

} // namespace
} // namespace engine
