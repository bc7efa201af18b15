/*
 * Checks the letter record through the shared save object: posting a letter stamps the clock's
 * time, taking it out puts the minimum date back, and the cleared and new marks are held per
 * letter. One wait time serves the whole record and takes no letter id. The small world is written
 * in SetUp, before a test touches the record, so that ids 2 and 4 have rows.
 */
#include <gtest/gtest.h>

#include "data/save/Save.h"
#include "data/save/records/RecordsFixture.h"
#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"

namespace {

using namespace Korvane::Scripts::SaveData;
using namespace Korvane::Scripts::SaveData::SaveData;
using engine::DateTime;
using engine::TimeSpan;
using records_testing::RecordsFixture;

class LetterRecordTest : public RecordsFixture {
protected:
    void SetUp() override {
        RecordsFixture::SetUp();
        WriteSmallWorld();
    }
};

TEST_F(LetterRecordTest, PostingStampsTheTimeAndTakingOutClearsIt) {
    auto& letters = Save::Letters();
    letters.SetPosted(2, true);
    EXPECT_TRUE(letters.IsPosted(2));
    EXPECT_EQ(letters.GetPostedTime(2), clock().UtcNow());
    clock().AdvanceSeconds(3600);
    letters.SetPosted(2, false);
    EXPECT_FALSE(letters.IsPosted(2));
    EXPECT_EQ(letters.GetPostedTime(2), DateTime::MinValue());

    letters.SetCleared(4, true);
    letters.SetNew(4, false);
    EXPECT_TRUE(letters.IsCleared(4));
    EXPECT_FALSE(letters.IsNew(4));
    // Only letter 4 lost its new mark, so letter 2 must still hold the default of true.
    EXPECT_TRUE(letters.IsNew(2));
}

TEST_F(LetterRecordTest, TheWaitGrowsWithoutBoundAndShrinksWhenTheClockWentBack) {
    auto& letters = Save::Letters();
    letters.ProgressWaitTime(TimeSpan::FromDays(400));
    letters.ProgressWaitTime(TimeSpan::FromDays(400));
    EXPECT_EQ(letters.GetWaitTime(), TimeSpan::FromDays(800));
    letters.SetWaitTime(TimeSpan::Zero());
    // Zero plus minus one hour stays at minus one hour, as the wait isn't clamped at zero.
    letters.ProgressWaitTime(TimeSpan::FromHours(-1));
    EXPECT_EQ(letters.GetWaitTime(), TimeSpan::FromHours(-1));
}

} // namespace
