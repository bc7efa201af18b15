/*
 * Checks the typed save values and the key-value container they are written to and read from.
 * Integers and floats are built from a key, a default, a maximum and a minimum. Set and the
 * arithmetic calls apply those limits, while construction, Initialize and ImportFrom store what
 * they are given. Observables replay the current value to a new subscriber and then report
 * changes. The container also converts to JSON text and back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "data/save/values/SaveValueBoolean.h"
#include "data/save/values/SaveValueContainer.h"
#include "data/save/values/SaveValueDateTime.h"
#include "data/save/values/SaveValueFloat.h"
#include "data/save/values/SaveValueInteger.h"
#include "data/save/values/SaveValueString.h"
#include "data/save/values/SaveValueTimeSpan.h"
#include "harness/EngineFixture.h"

namespace {

using namespace Korvane::Scripts::SaveData::SaveValue;
using engine::DateTime;
using engine::TimeSpan;

class SaveValueTest : public engine::testing::EngineFixture {};

// Counts the change notices after the replay at subscription.
template <class Value>
struct NoticeCounter {
    explicit NoticeCounter(Value& value) {
        subscription = value.OnUpdatedAsObservable().Skip(1).Subscribe([this] { ++count; });
    }
    // The observed value is declared before its counter and so outlives it; without this dispose,
    // a later change could still call into the dead counter.
    ~NoticeCounter() { subscription.Dispose(); }
    int count = 0;
    engine::Disposable subscription;
};

// The limits are applied one after the other, and a maximum of 0 or less means no upper limit. For
// maximum 5, minimum 10 and input 7, the maximum gives 5 and the minimum then lifts it to 10.
TEST_F(SaveValueTest, IntegerSetClampsByMaximumThenMinimum) {
    struct Case {
        int32_t max, min, set, expected;
    } cases[] = {
        {999, 0, 1200, 999},
        {999, 0, -5, 0},
        {999, 0, 999, 999},
        {0, 0, 5'000'000, 5'000'000},  // no upper bound
        {-3, 0, 5'000'000, 5'000'000}, // a maximum below 0 is none either
        {0, 0, -1, 0},
        {0, 0, 0, 0},
        {5, 10, 7, 10}, // the minimum is applied last and wins
        {0, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SaveValueInteger value("k", 3, c.max, c.min);
        value.Set(c.set);
        EXPECT_EQ(value.Value(), c.expected) << "max " << c.max << " min " << c.min << " set " << c.set;
        value.Value(c.set); // the property's setter goes through the same rule
        EXPECT_EQ(value.Value(), c.expected);
    }
}

TEST_F(SaveValueTest, IntegerAddAndSubtractWrapThenClamp) {
    SaveValueInteger value("k", 3, 999, 0);
    value.Add(-10);
    EXPECT_EQ(value.Value(), 0);
    value.Add(500);
    value.Subtract(200);
    EXPECT_EQ(value.Value(), 300);
    value.Add(800);
    EXPECT_EQ(value.Value(), 999);

    // 32-bit wrap-around: the sum turns negative, so the minimum applies.
    SaveValueInteger unbounded("u", 0, 0, 0);
    unbounded.Set(2'000'000'000);
    // 2,500,000,000 does not fit in 32 bits and becomes -1,794,967,296. An overflowing gain
    // therefore ends at the minimum of 0, not at a large number.
    unbounded.Add(500'000'000);
    EXPECT_EQ(unbounded.Value(), 0);
    unbounded.Set(5);
    unbounded.Subtract(std::numeric_limits<int32_t>::min()); // 5 - INT_MIN wraps to INT_MIN + 5
    EXPECT_EQ(unbounded.Value(), 0);
}

TEST_F(SaveValueTest, LoadingAndResettingNeverClamp) {
    // The default 5000 exceeds the maximum of 999, so construction and Initialize both show here
    // that they skip the limits.
    SaveValueInteger value("k", 5000, 999, 0);
    EXPECT_EQ(value.Value(), 5000);
    value.Set(10);
    value.Initialize();
    EXPECT_EQ(value.Value(), 5000) << "the default is stored unclamped";

    SaveValueContainer file;
    file.Add("k", 1500);
    value.ImportFrom(file);
    EXPECT_EQ(value.Value(), 1500) << "a value read from the file stays as read";
    // 1500 + 1 is 1501, and the limits apply to that sum, so adding can lower a value that was
    // loaded above its maximum.
    value.Add(1);
    EXPECT_EQ(value.Value(), 999) << "the next change clamps it";

    SaveValueFloat volume("v", 0.5f, 0.0f, 0.0f);
    SaveValueContainer negative;
    negative.Add("v", -3.0f);
    volume.ImportFrom(negative);
    EXPECT_EQ(volume.Value(), -3.0f);
}

// Floats follow the integer rule, with special values added: NaN ends at the minimum, here 0.25,
// positive infinity passes when there is no maximum, and negative infinity is raised to the
// minimum.
TEST_F(SaveValueTest, FloatClampRule) {
    struct Case {
        float max, min, set, expected;
    } cases[] = {
        {0.0f, 0.0f, -0.2f, 0.0f},
        {0.0f, 0.0f, 1.5f, 1.5f},
        {0.0f, 0.0f, 0.0f, 0.0f},
        {1.0f, 0.0f, 1.25f, 1.0f},
        {0.0f, 0.25f, std::numeric_limits<float>::quiet_NaN(), 0.25f},
        {0.0f, 0.0f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()},
        {0.0f, 0.0f, -std::numeric_limits<float>::infinity(), 0.0f},
    };
    for (const Case& c : cases) {
        SaveValueFloat value("f", 0.5f, c.max, c.min);
        value.Set(c.set);
        // NaN does not equal itself, so a NaN let through would fail this comparison.
        EXPECT_EQ(value.Value(), c.expected) << "set " << c.set;
    }
    SaveValueFloat value("f", 0.5f, 0.0f, 0.0f);
    value.Add(0.25f);
    value.Sub(1.0f);
    EXPECT_EQ(value.Value(), 0.0f);
}

TEST_F(SaveValueTest, NoticesOnlyOnRealChange) {
    SaveValueInteger value("k", 7, 999, 0);
    std::vector<int32_t> seen;
    // Unlike the counter, this subscription keeps the replay, so seen starts with 7 before any
    // change is made.
    engine::Disposable all = value.ValueAsObservable().Subscribe([&](int32_t v) { seen.push_back(v); });
    NoticeCounter counter(value);

    value.Set(7);      // same value
    value.Set(2000);   // clamps to 999: a change
    value.Set(5000);   // clamps to 999 again: no change
    value.Initialize(); // back to 7: a change
    value.Initialize(); // already 7
    SaveValueContainer same;
    same.Add("k", 7);
    value.ImportFrom(same);
    EXPECT_EQ(counter.count, 2);
    EXPECT_EQ(seen, (std::vector<int32_t>{7, 999, 7})) << "the first is the replay at subscription";
    all.Dispose();

    SaveValueFloat f("f", 1.0f, 0.0f, -1.0f);
    SaveValueContainer nan;
    nan.Add("f", std::numeric_limits<float>::quiet_NaN());
    NoticeCounter floatCounter(f);
    f.ImportFrom(nan);
    // Since NaN != NaN, a plain comparison of old and new would report this second import as
    // another change; the value has to treat two NaNs as equal.
    f.ImportFrom(nan);
    EXPECT_TRUE(std::isnan(f.Value()));
    EXPECT_EQ(floatCounter.count, 1) << "NaN read twice is one change";

    SaveValueString s("s", "");
    NoticeCounter stringCounter(s);
    s.Set("");
    s.Set("Anna");
    s.Set("Anna");
    EXPECT_EQ(stringCounter.count, 1);
}

TEST_F(SaveValueTest, DurationsTravelAsInt64Ticks) {
    for (int64_t ticks : {int64_t{0}, int64_t{-36'000'000'000}, int64_t{123'456'789'012'345},
                          std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()}) {
        SaveValueTimeSpan value("bct", TimeSpan::Zero());
        // The ends of the 64-bit range are stored as given. With 0 ticks the value equals its
        // default and still has to be written on export.
        value.Set(TimeSpan::FromTicks(ticks));
        SaveValueContainer container;
        value.ExportTo(container);
        ASSERT_NE(container.Entries().GetIf<int64_t>("bct"), nullptr) << "kept as a 64-bit integer";
        EXPECT_EQ(*container.Entries().GetIf<int64_t>("bct"), ticks);

        SaveValueTimeSpan fresh("bct", TimeSpan::FromSeconds(5));
        fresh.ImportFrom(container);
        EXPECT_EQ(fresh.Value().Ticks(), ticks);
    }
    SaveValueTimeSpan missing("wt", TimeSpan::FromMinutes(3));
    // Moving off the default first shows that importing from an empty container writes the default
    // back and does not just keep the current value.
    missing.Set(TimeSpan::Zero());
    missing.ImportFrom(SaveValueContainer());
    EXPECT_EQ(missing.Value(), TimeSpan::FromMinutes(3)) << "a missing key gives the default";
}

TEST_F(SaveValueTest, DurationArithmeticIsUnboundedButNeverThrows) {
    SaveValueTimeSpan value("t", TimeSpan::FromSeconds(1));
    value.Sub(TimeSpan::FromSeconds(3));
    EXPECT_EQ(value.Value(), TimeSpan::FromSeconds(-2));
    value.Add(TimeSpan::FromSeconds(10));
    EXPECT_EQ(value.Value(), TimeSpan::FromSeconds(8));

    // The value sits 5 ticks above the lowest one, so taking off an hour would leave the 64-bit
    // range. The result stops at the end it ran past and neither wraps nor throws.
    value.Set(TimeSpan::FromTicks(std::numeric_limits<int64_t>::min() + 5));
    value.Sub(TimeSpan::FromHours(1));
    EXPECT_EQ(value.Value(), TimeSpan::MinValue());
    value.Set(TimeSpan::MaxValue());
    value.Add(TimeSpan::FromTicks(1));
    EXPECT_EQ(value.Value(), TimeSpan::MaxValue());

    SaveValueDateTime date("d", DateTime(2026, 1, 1));
    date.Add(TimeSpan::FromDays(1));
    EXPECT_EQ(date.Value(), DateTime(2026, 1, 2));
    // Dates stop at their own ends in the same way, even when the added duration is the largest
    // there is.
    date.Set(DateTime::MinValue());
    date.Add(TimeSpan::FromDays(-1));
    EXPECT_EQ(date.Value(), DateTime::MinValue());
    date.Add(TimeSpan::MaxValue());
    EXPECT_EQ(date.Value(), DateTime::MaxValue());
}

TEST_F(SaveValueTest, ImportTakesTheDefaultForAbsentKeysAndOtherKinds) {
    SaveValueContainer file;
    file.Add("a", std::string("text")); // another kind than the reader's
    file.Add("b", true);
    // A 64-bit integer is not taken as a date, although durations are stored in that form, so the
    // reader of c falls back to its default.
    file.Add("c", int64_t{5});

    SaveValueInteger a("a", 4, 0, 0);
    SaveValueBoolean b("b", false);
    SaveValueDateTime c("c", DateTime(2026, 3, 1));
    SaveValueString missing("m", "fallback");
    a.Set(9);
    c.Set(DateTime(2027, 1, 1));
    missing.Set("x");
    a.ImportFrom(file);
    b.ImportFrom(file);
    c.ImportFrom(file);
    missing.ImportFrom(file);
    EXPECT_EQ(a.Value(), 4);
    EXPECT_TRUE(b.Value());
    EXPECT_EQ(c.Value(), DateTime(2026, 3, 1));
    EXPECT_EQ(missing.Value(), "fallback");

    // GetValue gives the caller's fallback for an absent key and for an entry of another kind. The
    // true under b is not converted to the number 1, so -1 comes back.
    EXPECT_EQ(file.GetValue<std::string>("absent", ""), "");
    EXPECT_EQ(file.GetValue<int32_t>("b", -1), -1);
    EXPECT_TRUE(file.GetValue<SaveValueContainer>("b", SaveValueContainer()).IsEmpty());
}

TEST_F(SaveValueTest, ContainerKeepsInsertionOrderAndRefusesDuplicates) {
    SaveValueContainer container;
    EXPECT_TRUE(container.IsEmpty());
    container.Add("z", 1);
    container.Add("a", "text");
    container.Add("m", DateTime(2026, 6, 1));
    SaveValueContainer nested;
    nested.Add("x", 0.5f);
    container.Add("n", nested);
    EXPECT_EQ(container.GetKeys(), (std::vector<std::string>{"z", "a", "m", "n"}));
    // A key can be added once; a second add throws even when the new value is of another kind,
    // here a boolean over a text.
    EXPECT_THROW(container.Add("a", false), std::invalid_argument);
    EXPECT_EQ(container.GetValue<std::string>("a", ""), "text") << "a refused add changes nothing";
    EXPECT_EQ(container.GetValue<SaveValueContainer>("n", SaveValueContainer()).GetValue<float>("x", 0), 0.5f);

    container.Remove("z");
    container.Remove("not there");
    EXPECT_EQ(container.GetKeys(), (std::vector<std::string>{"a", "m", "n"}));
}

TEST_F(SaveValueTest, ContainerJsonRoundTrip) {
    SaveValueContainer container;
    container.Add("i", -12);
    // In size this is one more than 2^53, which a double cannot hold exactly, so parsing JSON
    // integers as doubles would break the round trip.
    container.Add("l", int64_t{-9'007'199'254'740'993});
    container.Add("f", 0.1f);
    container.Add("s", "Anna \"A\"");
    container.Add("d", DateTime(2026, 6, 1, 12, 30, 0));
    SaveValueContainer nested;
    nested.Add("b", true);
    container.Add("n", nested);

    const std::string json = container.ExportToJson();
    EXPECT_EQ(json.find('\n'), std::string::npos) << json;
    EXPECT_EQ(json.find(": "), std::string::npos) << "compact: " << json;
    SaveValueContainer back;
    ASSERT_TRUE(back.ImportFromJson(json));
    EXPECT_EQ(back, container);

    // Cut-off text and valid JSON that is not an object both return false and do not throw. back
    // is still filled here, so the comparison below would notice an import that cleared it first.
    EXPECT_FALSE(back.ImportFromJson("{\"i\": "));
    EXPECT_FALSE(back.ImportFromJson("[1, 2]"));
    EXPECT_EQ(back, container) << "a failed import leaves the map as it was";
}

TEST_F(SaveValueTest, ToStringGivesTheValuesOwnText) {
    EXPECT_EQ(SaveValueBoolean("b", true).ToString(), "True");
    EXPECT_EQ(SaveValueBoolean("b", false).ToString(), "False");
    EXPECT_EQ(SaveValueInteger("i", -42, 0, -100).ToString(), "-42");
    EXPECT_EQ(SaveValueFloat("f", 0.5f, 0, 0).ToString(), "0.5");
    EXPECT_EQ(SaveValueString("s", "Anna").ToString(), "Anna");
    // One sign stands for the whole duration, so -90 minutes is minus one hour thirty.
    EXPECT_EQ(SaveValueTimeSpan("t", TimeSpan::FromMinutes(-90)).ToString(), "-01:30:00");
    const SaveValueInteger value("i", 12, 0, 0);
    const int32_t plain = value;
    EXPECT_EQ(plain, 12);
}

} // namespace
