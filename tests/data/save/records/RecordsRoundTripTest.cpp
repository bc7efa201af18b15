/*
 * Sends every record through a save and a load and checks that no value is lost or changed.
 * Altered gives each exported value a new one of the same kind, the records import these, and a
 * save writes them. After a simulated new start the loaded records are exported again and compared
 * with what was written. The second test imports values outside their limits, which stay as they
 * are until a change applies the record's bounds.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "data/save/Save.h"
#include "data/save/records/RecordsFixture.h"
#include "engine/core/DateTime.h"
#include "engine/storage/StoreValue.h"

namespace {

using namespace Korvane::Scripts::SaveData;
using namespace Korvane::Scripts::SaveData::SaveData;
using engine::DateTime;
using records_testing::RecordsFixture;
using SaveValue::SaveValueContainer;

class RecordsRoundTripTest : public RecordsFixture {
protected:
    // The pointers come from the current manager's first bundle. After NextStart the manager is
    // another one, so the list must be fetched again and old pointers dropped.
    static std::vector<ISaveData*> Records() { return SaveDataManager::Instance().SaveDataBundles().front()->SaveDataList(); }

    // Every value of the record changed to something else of its kind, different per key.
    static SaveValueContainer Altered(const ISaveData& record, int salt) {
        SaveValueContainer altered;
        int n = salt;
        const SaveValueContainer current = Exported(record);
        for (const auto& entry : current.Entries()) {
            // Goes up for each entry, so two numbers in one record get different offsets and
            // swapped keys are noticed.
            ++n;
            const auto& value = entry.value.AsVariant();
            if (const auto* b = std::get_if<bool>(&value)) {
                // A flag has only one other value, so it's flipped and the counter plays no part.
                altered.Add(entry.key, !*b);
            } else if (const auto* i = std::get_if<int32_t>(&value)) {
                altered.Add(entry.key, *i + n);
            } else if (const auto* f = std::get_if<float>(&value)) {
                // Multiples of 0.25 this small are exact in binary, so the sum can be compared for
                // equality after the load.
                altered.Add(entry.key, *f + 0.25f * static_cast<float>(n));
            } else if (const auto* s = std::get_if<std::string>(&value)) {
                // The Japanese text makes sure that characters outside ASCII survive the file as
                // well.
                altered.Add(entry.key, *s + "名前" + std::to_string(n));
            } else if (std::get_if<DateTime>(&value)) {
                altered.Add(entry.key, DateTime(2026, 1, 1).AddMinutes(n));
            } else if (const auto* t = std::get_if<int64_t>(&value)) {
                // Subtracting makes a duration that was zero negative, so the sign has to survive
                // too: with n = 103, 0 becomes -1,030,000,000 ticks.
                altered.Add(entry.key, static_cast<int64_t>(*t - 10'000'000LL * n));
            }
        }
        return altered;
    }
};

TEST_F(RecordsRoundTripTest, EveryValueOfEveryRecordComesBackFromTheFile) {
    WriteSmallWorld();
    std::vector<SaveValueContainer> written;
    int salt = 0;
    for (ISaveData* record : Records()) {
        // Raising the salt by 100 per record keeps the offsets apart: the first record uses 101
        // onwards, the second 201 onwards. They don't overlap while a record has at most 100
        // values.
        written.push_back(Altered(*record, salt += 100));
        record->ImportFrom(written.back());
    }
    // The save stamps "lsd" first; the log is written with that stamp.
    ASSERT_TRUE(Save::DoSave(true));
    // The save changed the log after its altered content was noted, so the log's entry is replaced
    // by what it holds now. The others keep the content that was imported.
    for (std::size_t i = 0; i < written.size(); ++i) {
        if (Records()[i] == &Save::Log()) written[i] = Exported(Save::Log());
    }

    NextStart();
    // Shows that the new manager doesn't carry the altered values over, so what is found after the
    // load must come from the file.
    EXPECT_EQ(Save::Store().GetMoney().IntValue(), 100) << "a new start begins from the defaults";
    Save::DoLoad();
    const auto records = Records();
    // Stops the test if the lists differ in length, since the loop below uses one index for both.
    ASSERT_EQ(records.size(), written.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(records[i]->FileName());
        EXPECT_TRUE(Exported(*records[i]) == written[i]);
    }
}

TEST_F(RecordsRoundTripTest, ValuesOutsideTheirBoundsStayAsTheFileHoldsThemUntilTheNextChange) {
    SaveValueContainer store;
    store.Add("mny", int32_t{-40});
    store.Add("ppl", int32_t{2'000'000'000});
    // Each value lies outside its normal range, and importing must not correct it.
    store.Add("rnk", int32_t{99});
    Save::Store().ImportFrom(store);
    SaveValueContainer items;
    items.Add("stk_1", int32_t{1500});
    Save::Items().ImportFrom(items);

    // Money clamps when it is read as Money; the other types keep what they hold.
    EXPECT_EQ(Save::Store().GetMoney().IntValue(), 0);
    EXPECT_EQ(Save::Store().GetPopularity().IntValue(), 2'000'000'000);
    EXPECT_EQ(Save::Store().GetRank().IntValue(), 99);
    EXPECT_EQ(Save::Items().GetStock(1), 1500);

    // A change applies the record's bounds, and adding never wraps around.
    Save::Store().AddPopularity(Korvane::Scripts::Scenes::Common::Popularity(2'000'000'000));
    // The sum of 4,000,000,000 doesn't fit in 32 bits and would wrap to -294,967,296. The record
    // has to arrive at its upper limit instead.
    EXPECT_EQ(Save::Store().GetPopularity().IntValue(), 99'999);
    // 1500 + 1 is over the limit of 999, so adding one lowers the stock.
    Save::Items().AddStock(1, 1);
    EXPECT_EQ(Save::Items().GetStock(1), 999);
}

} // namespace
