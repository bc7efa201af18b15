/*
 * Checks which local notice is left pending after MarquetNotificationSender::Send, for different
 * states of the sale, the setting and the permission. The notification service is a recording one,
 * so what was scheduled can be read back, and time moves only when the fixture's clock is
 * advanced. A single test walks a table on one save, so each row first resets the state it depends
 * on, then sends and compares the result.
 */
#include <gtest/gtest.h>

#include "data/save/Save.h"
#include "engine/device/DeviceServices.h"
#include "engine/device/RecordingLocalNotifications.h"
#include "harness/EngineFixture.h"
#include "services/notifications/AndroidLocalNotification.h"
#include "services/notifications/MarquetNotificationSender.h"

namespace {

using engine::TimeSpan;
using Korvane::Marquet::MarquetNotificationSender;
using Korvane::Scripts::SaveData::Save;

class SoldOutNoticeTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Save::DoLoad();
        // The cast to a reference throws when the running service is not the recording one, so a
        // wrong setup stops here instead of leaving a null pointer.
        notices = &dynamic_cast<engine::RecordingLocalNotifications&>(engine::LocalNotifications());
        notices->SetPermitted(true);
        Save::Config().SetNotification(true);
    }
    engine::RecordingLocalNotifications* notices = nullptr;
};

TEST_F(SoldOutNoticeTest, TheNoticeFiresWhenTheSaleEndsAndOnlyOneIsPending) {
    const struct {
        const char* what;
        bool permitted;
        bool setting;
        TimeSpan length;   // zero: no sale
        TimeSpan runBefore; // how long the sale ran before the app left
        std::optional<TimeSpan> firesIn;
    } cases[] = {
        {"a fresh sale of 30 minutes", true, true, TimeSpan::FromMinutes(30), TimeSpan::Zero(), TimeSpan::FromMinutes(30)},
        {"a sale that ran 10 of its 30 minutes", true, true, TimeSpan::FromMinutes(30), TimeSpan::FromMinutes(10), TimeSpan::FromMinutes(20)},
        {"a sale already over", true, true, TimeSpan::FromMinutes(30), TimeSpan::FromMinutes(30), std::nullopt},
        {"nothing on sale", true, true, TimeSpan::Zero(), TimeSpan::Zero(), std::nullopt},
        {"the setting off", true, false, TimeSpan::FromMinutes(30), TimeSpan::Zero(), std::nullopt},
        {"no permission", false, true, TimeSpan::FromMinutes(30), TimeSpan::Zero(), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Save::BackgroundSale().End();
        // A leftover with a different identifier. If Send only replaced its own notice, this one
        // would still be pending and the counts below would fail.
        notices->Schedule("earlier", "", "x", TimeSpan::FromHours(1), "channel_default");
        notices->SetPermitted(c.permitted);
        Save::Config().SetNotification(c.setting);
        if (c.length > TimeSpan::Zero()) Save::BackgroundSale().Start(c.length);
        // Running 10 of 30 minutes leaves 20 until the notice; running all 30 leaves nothing to
        // announce.
        clock().Advance(c.runBefore);

        MarquetNotificationSender::Send();
        MarquetNotificationSender::Send(); // leaving twice leaves one notice
        const auto pending = notices->Pending();
        if (!c.firesIn) {
            EXPECT_TRUE(pending.empty()) << "earlier notices are removed all the same";
            continue;
        }
        ASSERT_EQ(pending.size(), 1u);
        EXPECT_EQ(pending[0].identifier, "sold_out");
        EXPECT_EQ(pending[0].title, "");
        EXPECT_EQ(pending[0].channelId, "channel_default");
        EXPECT_FALSE(pending[0].text.empty());
        EXPECT_NE(pending[0].text, "NULL");
        // Exact equality works because the clock stands still between Send and this line.
        EXPECT_EQ(pending[0].fireTime, clock().UtcNow() + *c.firesIn);
        MarquetNotificationSender::Remove();
        EXPECT_TRUE(notices->Pending().empty());
    }
    ASSERT_EQ(notices->Channels().size(), 1u) << "registered once";
    EXPECT_EQ(notices->Channels()[0].id, "channel_default");
    EXPECT_EQ(notices->Channels()[0].name, "ゲーム進行のお知らせ");
}

} // namespace
