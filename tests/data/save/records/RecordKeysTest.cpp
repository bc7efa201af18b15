/*
 * Pins down the exact content each record exports: its keys, their order, the kind of each value
 * and the defaults. A test builds the wanted content with Expected and hands it to ExpectRecord,
 * which compares it with a fresh export. Records with a fixed set of keys are checked first, then
 * those with rows taken from the tables, whose order must be that of the sheet. The last tests
 * check that a reset keeps the rows and that an id without a row throws. A renamed or moved key
 * fails here, which matters because files are read back by key.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "data/save/records/RecordsFixture.h"
#include "data/save/Save.h"
#include "engine/core/DateTime.h"

namespace {

using namespace Korvane::Scripts::SaveData;
using namespace Korvane::Scripts::SaveData::SaveData;
using engine::DateTime;
using records_testing::RecordsFixture;
using SaveValue::SaveValueContainer;

// The content a record should export, built key by key in registration order.
class Expected {
public:
    // Each of these helpers fixes the kind of the stored value by its parameter type, so a literal
    // such as 0 becomes a 32-bit integer here and a 64-bit one in Duration. The comparison tells
    // the kinds apart.
    Expected& Int(const std::string& key, int32_t value) { return Add(key, value); }
    Expected& Bool(const std::string& key, bool value) { return Add(key, value); }
    Expected& Float(const std::string& key, float value) { return Add(key, value); }
    Expected& Text(const std::string& key, std::string value) { return Add(key, std::move(value)); }
    Expected& Date(const std::string& key, DateTime value) { return Add(key, value); }
    // Durations travel as 64-bit tick counts.
    Expected& Duration(const std::string& key, int64_t ticks = 0) { return Add(key, ticks); }

    // The reference is valid only as long as this object. A temporary passed straight to
    // ExpectRecord lives until that call ends, which is long enough.
    const SaveValueContainer& Container() const { return _container; }

private:
    // Appends one entry and returns the object itself, so calls can be chained. The order of the
    // calls is the order of the keys.
    template <class T>
    Expected& Add(const std::string& key, T value) {
        _container.Add(key, std::move(value));
        return *this;
    }
    SaveValueContainer _container;
};

class RecordKeysTest : public RecordsFixture {
protected:
    void SetUp() override {
        RecordsFixture::SetUp();
        WriteSmallWorld();
    }

    // Compares a record's export with the wanted content, first by keys and then as a whole. Both
    // checks are non-fatal, so a key mismatch doesn't hide the second result or stop the records
    // that follow.
    void ExpectRecord(const ISaveData& record, const Expected& expected) {
        // Adds the record's file name to each failure below, since many records pass through this
        // one helper.
        SCOPED_TRACE(record.FileName());
        // The keys first: a wrong order or a missing row reads best as a key list.
        EXPECT_EQ(Keys(record), expected.Container().GetKeys());
        EXPECT_TRUE(Exported(record) == expected.Container()) << "a default or a value kind differs";
    }
};

TEST_F(RecordKeysTest, FixedRecordsHoldTheirKeysInOrderWithTheirDefaults) {
    // Taken before the records are used, because one of them has the current time as its default.
    // The comparison relies on the test clock standing still until then.
    const DateTime madeAt = clock().UtcNow();
    const DateTime min = DateTime::MinValue();

    ExpectRecord(Save::Player(), Expected().Text("name", "").Int("type", 2));
    ExpectRecord(Save::Store(), Expected()
                                    .Int("rnk", 1)
                                    .Int("mny", 100)
                                    .Int("ppl", 0)
                                    .Int("gem", 0)
                                    .Int("tsl", 0)
                                    .Int("tbl", 1)
                                    .Int("tbs", 1)
                                    .Int("scp", 0)
                                    .Duration("bct")
                                    .Int("fvp", 0)
                                    .Duration("fbt")
                                    .Duration("fct"));
    // The energy starts at 50, the same base that the energy maximum is worked out from.
    ExpectRecord(Save::PlayerEnergy(), Expected().Int("eng", 50).Duration("htm"));
    ExpectRecord(Save::SalesHolder(), Expected().Int("cmn", 0).Int("cpp", 0).Int("cen", 0));
    ExpectRecord(Save::BackgroundSale(), Expected().Date("stt", min).Duration("slt"));
    ExpectRecord(Save::Config(), Expected()
                                     .Int("lng", 0)
                                     .Float("bgm", 0.5f)
                                     .Float("se", 0.5f)
                                     .Bool("ntf", false)
                                     .Bool("vib", true)
                                     .Bool("psv", false)
                                     .Text("uid", ""));
    // Unlike the other dates in this test, this default is the time of the clock and not the
    // minimum date.
    ExpectRecord(Save::LastUpdatedTime(), Expected().Date("udt", madeAt));

    Expected log;
    // The keys are listed in the order of the export, not by alphabet, so a new counter must be
    // put in at its own position.
    for (const char* key : {"gpc", "cc", "tsog", "tsco", "tmco", "thco", "qct", "mdc", "bdc", "sc", "bcsc", "fvc"}) {
        log.Int(key, 0);
    }
    for (const char* key : {"nrq", "amo", "cmc", "srq", "oar"}) log.Bool(key, false);
    log.Date("lbad", min).Int("iawc", 0).Date("liad", min).Int("rfp", 0).Int("iac", 0);
    log.Text("lubp", "").Date("lubcd", min).Date("lube", min).Bool("sdt", false).Date("lsd", min);
    ExpectRecord(Save::Log(), log);

    Expected tutorials;
    // Gives the keys p_1 to p_22, numbered from 1.
    for (int n = 1; n <= 22; ++n) tutorials.Bool("p_" + std::to_string(n), false);
    ExpectRecord(Save::Tutorials(), tutorials);

    Expected rewards;
    // The three keys of one kind stay together: e_1, n_1, t_1, then e_2 and so on, which makes 15
    // keys.
    for (int n = 1; n <= 5; ++n) {
        const std::string id = std::to_string(n);
        rewards.Bool("e_" + id, false).Bool("n_" + id, true).Date("t_" + id, min);
    }
    ExpectRecord(Save::RewardBonuses(), rewards);

    Expected tables;
    // Six tables with three values each, grouped by table, give 18 keys from itm_1 to cts_6.
    for (int n = 1; n <= 6; ++n) {
        const std::string id = std::to_string(n);
        tables.Int("itm_" + id, 0).Int("amt_" + id, 0).Int("cts_" + id, 0);
    }
    ExpectRecord(Save::StoreTables(), tables);
}

TEST_F(RecordKeysTest, RowRecordsFollowTheirTablesInTableOrder) {
    const DateTime min = DateTime::MinValue();

    Expected items;
    // These are the item ids in the order of the sheet. A record that sorted them would start with
    // 1 and fail the key comparison.
    for (const char* id : {"9", "2", "5", "1"}) {
        const std::string n = id;
        items.Int("stk_" + n, 0).Int("get_" + n, 0).Int("sol_" + n, 0).Int("usl_" + n, 0);
        items.Bool("vis_" + n, false).Bool("boe_" + n, false).Bool("bou_" + n, false).Date("upd_" + n, min);
    }
    ExpectRecord(Save::Items(), items);

    Expected recipes;
    // A recipe starts as not purchased but new, and its two keys stand side by side, unlike those
    // of the interiors below.
    for (const char* id : {"12", "11", "10", "13"}) recipes.Bool(std::string("p_") + id, false).Bool(std::string("n_") + id, true);
    ExpectRecord(Save::Recipes(), recipes);

    // The four choices, then every bought flag, then every new mark.
    Expected interiors;
    interiors.Int("wlp", 1).Int("flr", 1).Int("mat", 1).Int("fnt", 1);
    // Two loops are needed because the flags are grouped by kind: b_8, b_3, b_6, then n_8, n_3,
    // n_6. One loop would interleave them.
    for (const char* id : {"8", "3", "6"}) interiors.Bool(std::string("b_") + id, false);
    for (const char* id : {"8", "3", "6"}) interiors.Bool(std::string("n_") + id, true);
    ExpectRecord(Save::StoreInteriors(), interiors);

    // Every letter's four values, then the one wait.
    Expected letters;
    for (const char* id : {"4", "2", "7"}) {
        const std::string n = id;
        letters.Bool("new_" + n, true).Bool("pst_" + n, false).Bool("clr_" + n, false).Date("pt_" + n, min);
    }
    // The wait has no id in its key and comes once, after the last row.
    letters.Duration("wt");
    ExpectRecord(Save::Letters(), letters);

    Expected shops;
    Expected making;
    // Both records have one row per shop, so a single loop fills the two expectations.
    for (const char* id : {"3", "1"}) {
        const std::string n = id;
        shops.Int("mc_" + n, 0).Int("fr_" + n, 0).Bool("fe_" + n, false).Bool("fs_" + n, false);
        making.Int("mi_" + n, 0).Int("am_" + n, 0).Duration("wt_" + n).Duration("mt_" + n);
    }
    ExpectRecord(Save::Shops(), shops);
    ExpectRecord(Save::ShopMaking(), making);

    // The party slots put the slot number first and follow the stage's eight other values.
    Expected stages;
    for (const char* id : {"20", "10", "11"}) {
        const std::string n = id;
        stages.Bool("c_" + n, false).Int("cc_" + n, 0).Bool("n_" + n, true).Bool("a_" + n, false);
        stages.Bool("ac_" + n, false).Bool("ss_" + n, false).Bool("cm_" + n, false).Bool("cmc_" + n, false);
        // Stage 20 gives s_0_20 to s_8_20. With the eight values before them that is 17 keys per
        // stage and 51 for the three stages.
        for (int slot = 0; slot < 9; ++slot) stages.Int("s_" + std::to_string(slot) + "_" + n, 0);
    }
    ExpectRecord(Save::DungeonStages(), stages);

    Expected soldiers;
    for (const char* id : {"7", "4"}) {
        const std::string n = id;
        // A soldier starts at level 1, while the two counts start at 0.
        soldiers.Int("lvl_" + n, 1).Int("hct_" + n, 0).Int("mtc_" + n, 0);
    }
    ExpectRecord(Save::SoldierStatus(), soldiers);

    ExpectRecord(Save::Achievements(), Expected().Bool("c_31", false).Bool("c_30", false));
}

TEST_F(RecordKeysTest, AResetKeepsTheRowsAndPutsTheDefaultsBack) {
    Save::Items().AddStock(2, 7);
    Save::Letters().SetPosted(7, true);
    // Taken after the changes and before the reset, so the comparison shows that the reset neither
    // drops nor reorders a key.
    const auto keysBefore = Keys(Save::Items());
    Save::Items().Initialize();
    Save::Letters().Initialize();
    EXPECT_EQ(Keys(Save::Items()), keysBefore);
    EXPECT_EQ(Save::Items().GetStock(2), 0);
    EXPECT_FALSE(Save::Items().IsVisible(2));
    EXPECT_FALSE(Save::Letters().IsPosted(7));
    // The stamp has to go back together with the posted flag, since posting set both.
    EXPECT_EQ(Save::Letters().GetPostedTime(7), DateTime::MinValue());
}

// Each id below is absent from its own table, even where another table has it: 3 is a shop and an
// interior but no item. Both reads and writes must throw, so that a wrong id neither returns a
// default nor adds a row.
TEST_F(RecordKeysTest, AnIdWithoutARowIsAnError) {
    EXPECT_THROW(Save::Items().GetStock(3), engine::KeyNotFoundException);
    EXPECT_THROW(Save::Recipes().IsPurchased(1), engine::KeyNotFoundException);
    EXPECT_THROW(Save::StoreInteriors().GetBoughtFlag(1), engine::KeyNotFoundException);
    EXPECT_THROW(Save::Letters().SetPosted(1, true), engine::KeyNotFoundException);
    EXPECT_THROW(Save::Shops().GetMakeCount(2), engine::KeyNotFoundException);
    EXPECT_THROW(Save::ShopMaking().ProgressMaking(2, engine::TimeSpan::FromSeconds(1)), engine::KeyNotFoundException);
    EXPECT_THROW(Save::DungeonStages().IsCleared(1), engine::KeyNotFoundException);
    EXPECT_THROW(Save::SoldierStatus().GetLevel(1), engine::KeyNotFoundException);
    EXPECT_THROW(Save::Achievements().IsCleared(1), engine::KeyNotFoundException);
    // For records with a fixed range the ids just outside it are tried: 0 and 7 for tables 1 to 6,
    // then 0 and 23 for tutorials 1 to 22.
    EXPECT_THROW(Save::StoreTables().GetItem(0), engine::KeyNotFoundException);
    EXPECT_THROW(Save::StoreTables().SetItem(7, 1, 1, 1), engine::KeyNotFoundException);
    EXPECT_THROW(Save::Tutorials().GetPlayedFlag(0), engine::KeyNotFoundException);
    EXPECT_THROW(Save::Tutorials().SetPlayedFlag(23, true), engine::KeyNotFoundException);
    // The cast makes the number one past the five kinds that have rows.
    EXPECT_THROW(Save::RewardBonuses().IsEnabled(static_cast<RewardBonuses::RewardBonusCategory>(6)),
                 engine::KeyNotFoundException);
}

} // namespace
