/*
 * Checks the life of one save record through SampleRecord: registration on Initialize, the updated
 * flag once watching has started, export and import through a container, and destruction while
 * watched. Initialize comes first in these tests, since the list of values is empty until then.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/save/SampleRecord.h"
#include "harness/EngineFixture.h"

namespace {

using namespace Korvane::Scripts::SaveData;
using SaveValue::SaveValueContainer;
using testing_support::SampleRecord;

class SaveDataBaseTest : public engine::testing::EngineFixture {};

TEST_F(SaveDataBaseTest, RegistersOnceAndResetsOnEveryInitialize) {
    SampleRecord record;
    EXPECT_TRUE(record.SaveValues().empty());
    record.Initialize();
    record.count.Set(700);
    // Puts count back from 700 to its default of 5 and leaves the four registered values in place,
    // so the list does not grow to eight.
    record.Initialize();
    EXPECT_EQ(record.registrations, 1);
    EXPECT_EQ(record.SaveValues().size(), 4u);
    EXPECT_EQ(record.count.Value(), 5);
}

TEST_F(SaveDataBaseTest, DirtyOnlyAfterWatchingAndOnlyOnRealChange) {
    SampleRecord record;
    record.Initialize();
    record.count.Set(9);
    EXPECT_FALSE(record.IsUpdated()) << "changes before watching do not count";

    record.StartWatchingUpdate();
    EXPECT_FALSE(record.IsUpdated()) << "the replay at subscription is no change";
    // Neither this nor the next call changes a value, as count is 9 and flag true already. The
    // change comes from 5000, stored as 999.
    record.count.Set(9);
    record.flag.Set(true);
    record.count.Set(5000); // clamps to 999
    EXPECT_TRUE(record.IsUpdated());

    record.ResetUpdated();
    record.count.Set(2000); // still 999
    EXPECT_FALSE(record.IsUpdated());

    // Watching again replaces the subscriptions and keeps the flag.
    record.OnUpdated();
    record.StartWatchingUpdate();
    record.StartWatchingUpdate();
    EXPECT_TRUE(record.IsUpdated());
}

TEST_F(SaveDataBaseTest, InitializeOnAWatchedRecordIsAChangeOnlyWhenAValueDiffered) {
    SampleRecord record;
    record.Initialize();
    record.StartWatchingUpdate();
    // Resets values that are at their defaults, so no value differs. Further down, name goes from
    // "Anna" back to "", which counts.
    record.Initialize();
    EXPECT_FALSE(record.IsUpdated());

    record.name.Set("Anna");
    record.ResetUpdated();
    record.Initialize();
    EXPECT_TRUE(record.IsUpdated());
    EXPECT_EQ(record.name.Value(), "");
}

TEST_F(SaveDataBaseTest, ExportImportRoundTripInRegistrationOrder) {
    SampleRecord record;
    record.Initialize();
    record.count.Set(321);
    record.name.Set("名前");
    record.flag.Set(false);
    record.wait.Set(engine::TimeSpan::FromSeconds(-4));
    SaveValueContainer exported;
    record.ExportTo(exported);
    EXPECT_EQ(exported.GetKeys(), (std::vector<std::string>{"cnt", "name", "flg", "wt"}));

    SampleRecord fresh;
    fresh.Initialize();
    fresh.ImportFrom(exported);
    SaveValueContainer again;
    fresh.ExportTo(again);
    EXPECT_EQ(again, exported);

    // Keys the container lacks give the defaults.
    SaveValueContainer partial;
    partial.Add("cnt", 1);
    // The import replaces the values of the earlier one: name goes from the Japanese text to ""
    // and flag from false to true.
    fresh.ImportFrom(partial);
    EXPECT_EQ(fresh.count.Value(), 1);
    EXPECT_EQ(fresh.name.Value(), "");
    EXPECT_TRUE(fresh.flag.Value());
}

TEST_F(SaveDataBaseTest, ARecordDestroyedWhileWatchedLeavesNothingBehind) {
    auto record = std::make_unique<SampleRecord>();
    record->Initialize();
    record->StartWatchingUpdate();
    // Taken while the value lives and subscribed to after its end, so the stream must cope with
    // outliving its source.
    engine::Observable<engine::Unit> stream = record->count.OnUpdatedAsObservable();
    record.reset();
    int notices = 0;
    stream.Subscribe([&] { ++notices; }); // a stream of a destroyed value delivers nothing
    EXPECT_EQ(notices, 0);
}

} // namespace
