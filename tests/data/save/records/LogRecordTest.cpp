/*
 * Exercises the log record: counters with upper and lower limits, one-time flags, the last
 * uploaded backup and the time of the last save. The tests work on the one record the save object
 * hands out, mostly through its setters and getters, and once by importing a container to plant
 * values that the setters would have clamped. No small world is written here, since these tests
 * use no row ids.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "data/save/Save.h"
#include "data/save/records/RecordsFixture.h"
#include "engine/core/DateTime.h"

namespace {

using namespace Korvane::Scripts::SaveData;
using namespace Korvane::Scripts::SaveData::SaveData;
using engine::DateTime;
using records_testing::RecordsFixture;
using SaveValue::SaveValueContainer;

class LogRecordTest : public RecordsFixture {};

TEST_F(LogRecordTest, CountersStopAtTheirMaximaAndAtZero) {
    auto& log = Save::Log();
    log.AddGameplayCount();
    EXPECT_EQ(log.GetGameplayCount(), 1);

    log.SetCustomerCount(9'999'990);
    // The sum would be 10,000,010, which is over the limit, so the counter holds 9,999,999.
    log.AddCustomerCount(20);
    EXPECT_EQ(log.GetCustomerCount(), 9'999'999);
    log.AddTotalSalesOverGame(999'999'999);
    // The second addition would give 1,999,999,998, which still fits in 32 bits, so this tests the
    // limit and not an overflow.
    log.AddTotalSalesOverGame(999'999'999);
    EXPECT_EQ(log.GetTotalSalesOverGame(), 999'999'999);
    log.AddTotalSellCountOverGame(100'000'000);
    EXPECT_EQ(log.GetTotalSellCountOverGame(), 99'999'999);
    log.AddQuestCount(-5);
    EXPECT_EQ(log.GetQuestCount(), 0);
    log.AddSoldierCost(30);
    log.AddSoldierCost(80);
    EXPECT_EQ(log.GetSoldierCost().IntValue(), 110);
    log.SetRewardedFeverPoint(12'000'000);
    EXPECT_EQ(log.GetRewardedFeverPoint(), 9'999'999);
}

TEST_F(LogRecordTest, ACounterReadFromAFileAtTheTopOfItsTypeDoesNotWrapAround) {
    SaveValueContainer file;
    file.Add("fvc", std::numeric_limits<int32_t>::max());
    file.Add("mdc", std::numeric_limits<int32_t>::min());
    // Importing is how the extreme values get in, because a setter would clamp them first.
    Save::Log().ImportFrom(file);
    // The largest 32-bit value plus one can't be held in 32 bits. The addition has to end at the
    // limit instead of turning negative, and the line after it checks the same at the lower end,
    // where the result is 0.
    Save::Log().AddFeverCount(1);
    Save::Log().AddMonsterDefeatCount(-1);
    EXPECT_EQ(Save::Log().GetFeverCount(), 9'999'999);
    EXPECT_EQ(Save::Log().GetMonsterDefeatCount(), 0);
}

TEST_F(LogRecordTest, OneTimeFlags) {
    auto& log = Save::Log();
    log.SetNotificationRequested(true);
    log.SetAdviserMenuOpened(true);
    log.SetChallengeModeClicked(true);
    log.SetSupportRequired(true);
    log.SetOtherAppsRecommended(true);
    log.SetSaveDataTransferred(true);
    EXPECT_TRUE(log.GetNotificationRequested() && log.GetAdviserMenuOpened() && log.GetChallengeModeClicked() &&
                log.GetSupportRequired() && log.GetOtherAppsRecommended() && log.GetSaveDataTransferred());
}

TEST_F(LogRecordTest, TheLastUploadedBackupIsKeptAndCleared) {
    auto& log = Save::Log();
    // A record without a backup answers with this same value, and clearing must bring it back at
    // the end of the test.
    EXPECT_EQ(log.GetLastUploadedBackupData(), Log::BackupData("", DateTime::MinValue(), DateTime::MinValue()));
    const Log::BackupData backup{"AB12CD", DateTime(2026, 6, 1, 12, 0, 0), DateTime(2026, 6, 1, 12, 15, 0)};
    log.SetLastUploadedBackupData(backup);
    EXPECT_EQ(log.GetLastUploadedBackupData(), backup);
    log.ClearLastUploadedBackupData();
    EXPECT_EQ(log.GetLastUploadedBackupData(), Log::BackupData("", DateTime::MinValue(), DateTime::MinValue()));
}

TEST_F(LogRecordTest, EverySaveStampsTheTimeFirst) {
    Save::DoLoad();
    ASSERT_TRUE(Save::DoSave(false));
    const DateTime first = Save::Log().GetLastSavedDate();
    EXPECT_EQ(first, clock().UtcNow());
    // Moving the clock by three seconds tells the second stamp from the first, so a save that kept
    // the old time would fail.
    clock().AdvanceSeconds(3);
    ASSERT_TRUE(Save::DoSave(false));
    EXPECT_EQ(Save::Log().GetLastSavedDate(), first.AddSeconds(3));
}

} // namespace
