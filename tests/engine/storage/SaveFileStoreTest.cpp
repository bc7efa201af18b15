/*
 * Checks the text format of SaveFileStore, the container it works on and the handling of the file
 * and its backup. Format tests encode a tree, decode it and compare the two with SameTree, or
 * compare the text itself. File tests often use a second store on the same path, so that what they
 * see must have come from the disk. The corpus tests at the end feed in malformed, cut and mutated
 * input and check one rule throughout: a decode or load either replaces the whole container or
 * leaves it untouched.
 */
#include "engine/storage/SaveFileStore.h"

#include <bit>
#include <cmath>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/storage/AtomicFile.h"
#include "TempFolder.h"

namespace engine {
namespace {

using storage_test::TempFolder;
using Status = SaveFileStore::Status;

// Equality that tells -0.0 from 0.0 and accepts NaN for NaN, and names where two trees differ.
::testing::AssertionResult SameTree(const StoreContainer& a, const StoreContainer& b, const std::string& at = "") {
    // Compares order as well as names. It also makes the lookup below certain to succeed, so its
    // result can be dereferenced without a check.
    if (a.Keys() != b.Keys()) return ::testing::AssertionFailure() << "keys differ at '" << at << "'";
    for (const auto& entry : a) {
        const StoreValue& x = entry.value;
        const StoreValue& y = *b.Find(entry.key);
        const std::string where = at + "/" + entry.key;
        // Must come before the std::get calls, which throw when the value holds another kind.
        if (x.index() != y.index()) return ::testing::AssertionFailure() << "kind differs at " << where;
        if (const auto* f = std::get_if<float>(&x.AsVariant())) {
            float g = std::get<float>(y);
            // Plain == would call 0.0 and -0.0 equal, although their bits are 0x00000000 and
            // 0x80000000, and would call NaN unequal to itself. For NaN the payload bits are not
            // compared.
            bool same = std::isnan(*f) ? std::isnan(g) : std::bit_cast<uint32_t>(*f) == std::bit_cast<uint32_t>(g);
            if (!same) return ::testing::AssertionFailure() << "float differs at " << where << ": " << *f << " vs " << g;
        } else if (const auto* c = std::get_if<StoreContainer>(&x.AsVariant())) {
            // The path grows with each level, so a difference deep down is reported as, for
            // example, "/nested.dat/deeper/leaf". The first difference ends the walk.
            auto inner = SameTree(*c, std::get<StoreContainer>(y), where);
            if (!inner) return inner;
        } else if (x.AsVariant() != y.AsVariant()) {
            return ::testing::AssertionFailure() << "value differs at " << where;
        }
    }
    return ::testing::AssertionSuccess();
}

// Collects the edge values of each kind in one tree. Several tests build on it, so an entry added
// here is also covered by the file, truncation and mutation tests.
StoreContainer EveryKind() {
    StoreContainer scalars;
    scalars.Add("no", false);
    scalars.Add("yes", true);
    scalars.Add("i0", int32_t{0});
    scalars.Add("imin", std::numeric_limits<int32_t>::min());
    scalars.Add("imax", std::numeric_limits<int32_t>::max());
    scalars.Add("l0", int64_t{0});
    scalars.Add("lmin", std::numeric_limits<int64_t>::min());
    scalars.Add("lmax", std::numeric_limits<int64_t>::max());
    // 9007199254740993 is the smallest positive integer a double cannot hold. Parsing it by way of
    // a double would give 9007199254740992.
    scalars.Add("l2p53", int64_t{(int64_t{1} << 53) + 1});
    scalars.Add("ldur", int64_t{-36'000'000'001}); // a negative duration in ticks
    scalars.Add("dmin", DateTime::MinValue());
    scalars.Add("dmax", DateTime::MaxValue());
    scalars.Add("dnow", DateTime::FromTicks(638'500'000'123'456'789));
    scalars.Add("s", std::string(""));
    scalars.Add("sjp", std::string("\xe3\x83\x9e\xe3\x83\xab\xe3\x82\xb1 shop \xf0\x9f\x8d\x8e"));
    // Needs every sort of escape: the quote, the backslash, short forms such as \n and \t, and a
    // control character without a short form (0x07). 0x7f is the neighbour that JSON allows
    // unescaped.
    scalars.Add("sctl", std::string("quote\" back\\ nl\n tab\t bell\x07 del\x7f"));
    // The explicit length keeps all three bytes; without it the string would end at the NUL and be
    // just "a".
    scalars.Add("snul", std::string("a\0b", 3));
    scalars.Add("", std::string("empty key"));
    scalars.Add("key \"with\"/odd\\chars\n", int32_t{1});

    StoreContainer floats;
    // Includes both zeros, the smallest subnormals, the infinities and NaN. 16777216 is 2 to the
    // 24th, from where floats are 2 apart, which makes 16777218 the next one.
    const float values[] = {0.0f, -0.0f, 1.5f, 0.1f, -2.0f, 3.14159265f, 16777216.0f, 16777218.0f, 1e30f, -1e-30f,
                            std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest(),
                            std::numeric_limits<float>::min(), std::numeric_limits<float>::denorm_min(),
                            -std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()};
    for (size_t i = 0; i < std::size(values); ++i) {
        std::string key = "f";
        key += std::to_string(i);
        floats.Add(std::move(key), values[i]);
    }

    // Built from the inside out, so each container is complete when it is added to its parent.
    StoreContainer deepest;
    deepest.Add("leaf", std::string("bottom"));
    StoreContainer middle;
    middle.Add("deeper", deepest);
    middle.Add("empty", StoreContainer());
    // An entry after two nested containers shows that reading resumes at the right level once they
    // close.
    middle.Add("after", int64_t{5});

    StoreContainer root;
    root.Add("scalars.dat", scalars);
    root.Add("floats.dat", floats);
    root.Add("nested.dat", middle);
    // The root may hold plain values beside containers, so this one is not wrapped in a record.
    root.Add("top-level scalar", int32_t{-7});
    return root;
}

TEST(SaveFileStore, EveryKindRoundTripsExactly) {
    const StoreContainer root = EveryKind();
    StoreContainer decoded;
    auto result = SaveFileStore::Decode(SaveFileStore::Encode(root), decoded);
    ASSERT_TRUE(result.Ok()) << result.message;
    EXPECT_TRUE(SameTree(root, decoded));
    // Encoding is stable: the same content gives the same bytes.
    EXPECT_EQ(SaveFileStore::Encode(decoded), SaveFileStore::Encode(root));
}

// Draws from all 32-bit patterns, so subnormals and extreme exponents turn up along with ordinary
// numbers. The fixed seed repeats the same values on every run.
TEST(SaveFileStore, RandomFloatBitsRoundTrip) {
    std::mt19937 rng(11);
    StoreContainer floats;
    for (int i = 0; i < 20000; ++i) {
        float f = std::bit_cast<float>(static_cast<uint32_t>(rng()));
        // NaN is written as the one word "nan", which cannot carry the random payload bits.
        // EveryKind covers NaN itself.
        if (std::isnan(f)) continue;
        floats.Add(std::to_string(i), f);
    }
    StoreContainer decoded;
    ASSERT_TRUE(SaveFileStore::Decode(SaveFileStore::Encode(floats), decoded).Ok());
    EXPECT_TRUE(SameTree(floats, decoded));
}

// Pins the exact text, so a change of spacing, order or tags fails here even if it still
// round-trips. Int32, bool and string stand bare; float, int64, datetime and container are wrapped
// in an object whose single key names the kind, because a bare JSON number could not tell them
// apart.
TEST(SaveFileStore, FileIsReadableTaggedJson) {
    StoreContainer record;
    record.Add("lv", int32_t{12});
    record.Add("on", true);
    record.Add("name", std::string("Anna"));
    record.Add("spd", 2.0f);
    record.Add("neg", -0.0f);
    record.Add("gold", int64_t{9007199254740993});
    record.Add("lsd", DateTime::FromTicks(5));
    record.Add("bad", std::numeric_limits<float>::quiet_NaN());
    StoreContainer root;
    root.Add("player.dat", record);
    root.Add("empty.dat", StoreContainer());
    EXPECT_EQ(SaveFileStore::Encode(root),
              "{\n"
              "  \"player.dat\": {\"container\": {\n"
              "    \"lv\": 12,\n"
              "    \"on\": true,\n"
              "    \"name\": \"Anna\",\n"
              "    \"spd\": {\"float\": 2.0},\n"
              "    \"neg\": {\"float\": -0.0},\n"
              "    \"gold\": {\"int64\": 9007199254740993},\n"
              "    \"lsd\": {\"datetime\": 5},\n"
              "    \"bad\": {\"float\": \"nan\"}\n"
              "  }},\n"
              "  \"empty.dat\": {\"container\": {}}\n"
              "}\n");
    // Even with nothing in it, the output is an object with a final newline, not an empty file.
    EXPECT_EQ(SaveFileStore::Encode(StoreContainer()), "{}\n");
}

TEST(SaveFileStore, HandWrittenFormsThatStillMeanOneKind) {
    // Compact spacing, a byte-order mark, and an integer written for a float are all unambiguous.
    StoreContainer out;
    ASSERT_TRUE(SaveFileStore::Decode("\xef\xbb\xbf{\"a\":{\"float\":2},\"b\":{\"float\":-16777216},\"c\":\"\\u00e9\"}", out).Ok());
    EXPECT_EQ(out.Get<float>("a"), 2.0f);
    EXPECT_EQ(out.Get<float>("b"), -16777216.0f);
    EXPECT_EQ(out.Get<std::string>("c"), "\xc3\xa9");
}

TEST(SaveFileStore, InvalidUtf8IsReplacedSoTheSaveStillLoads) {
    StoreContainer root;
    // The literal is split because a hex escape takes every hex digit that follows: "\xffc" would
    // be read as one number.
    root.Add("name", std::string("ab\xff" "c"));
    StoreContainer out;
    ASSERT_TRUE(SaveFileStore::Decode(SaveFileStore::Encode(root), out).Ok());
    // The single bad byte becomes U+FFFD, three bytes in UTF-8, and its neighbours stay. A text
    // value can bear this loss, whereas a key cannot, as the next test shows.
    EXPECT_EQ(out.Get<std::string>("name"), "ab\xef\xbf\xbd" "c");
}

TEST(SaveFileStore, KeyThatIsNotUtf8FailsTheSaveInsteadOfWritingAnUnloadableFile) {
    // Replacing the bad bytes would turn both keys into the same one.
    StoreContainer root;
    root.Add("a\xff", int32_t{1});
    root.Add("a\xfe", int32_t{2});
    // Encode throws here, while Store, further down, turns the same problem into false and a text
    // in LastError.
    EXPECT_THROW(SaveFileStore::Encode(root), std::invalid_argument);

    TempFolder dir;
    SaveFileStore store(dir / "bundle.dat");
    store.Put("good", true);
    ASSERT_TRUE(store.Store());
    // Taken after a good save, to prove that the failing one does not truncate or replace the
    // file.
    const auto before = store.ReadBytes();
    // Joins "good" in the copy, so one bad key is enough to make the whole save fail.
    store.Put("a\xff", int32_t{1});
    EXPECT_FALSE(store.Store());
    EXPECT_NE(store.LastError().find("UTF-8"), std::string::npos) << store.LastError();
    EXPECT_EQ(store.ReadBytes(), before);
}

TEST(StoreContainer, KeepsInsertionOrderAndOneEntryPerKey) {
    StoreContainer c;
    EXPECT_TRUE(c.Add("z", int32_t{1}));
    EXPECT_TRUE(c.Add("a", int32_t{2}));
    EXPECT_TRUE(c.Add("m", int32_t{3}));
    // Add never overwrites: it returns false and the first value, 2, stays.
    EXPECT_FALSE(c.Add("a", int32_t{9}));
    EXPECT_EQ(c.Get<int32_t>("a"), 2);
    // Put replaces in place, so "z" stays first although its value changes from an integer to a
    // string. An unknown key is appended.
    c.Put("z", std::string("replaced"));
    c.Put("new", false);
    EXPECT_EQ(c.Keys(), (std::vector<std::string>{"z", "a", "m", "new"}));
    EXPECT_EQ(c.Get<std::string>("z"), "replaced");

    // Takes out the entry at position 1, which moves "m" from 2 to 1 and "new" from 3 to 2.
    EXPECT_TRUE(c.Remove("a"));
    EXPECT_FALSE(c.Remove("a"));
    EXPECT_EQ(c.Keys(), (std::vector<std::string>{"z", "m", "new"}));
    // The index must follow the entries that moved up.
    EXPECT_EQ(c.Get<int32_t>("m"), 3);
    EXPECT_EQ(c.Get<bool>("new"), false);
    // A key that was removed counts as new and goes to the end, not back to its old place.
    EXPECT_TRUE(c.Add("a", int32_t{4}));
    EXPECT_EQ(c.Keys(), (std::vector<std::string>{"z", "m", "new", "a"}));
}

// Get does not convert, not even where nothing would be lost: the int32 5 is no int64, float or
// bool. A wrong kind and an absent key both give nullopt, so a caller cannot tell them apart by
// Get alone.
TEST(StoreContainer, GetChecksTheKind) {
    StoreContainer c;
    c.Add("i", int32_t{5});
    c.Add("l", int64_t{5});
    c.Add("f", 5.0f);
    c.Add("c", StoreContainer());
    EXPECT_EQ(c.Get<int32_t>("i"), 5);
    EXPECT_EQ(c.Get<int64_t>("i"), std::nullopt);
    EXPECT_EQ(c.Get<float>("i"), std::nullopt);
    EXPECT_EQ(c.Get<int32_t>("l"), std::nullopt);
    EXPECT_EQ(c.Get<int64_t>("l"), 5);
    EXPECT_EQ(c.Get<int32_t>("f"), std::nullopt);
    EXPECT_EQ(c.Get<bool>("i"), std::nullopt);
    EXPECT_EQ(c.Get<std::string>("c"), std::nullopt);
    EXPECT_NE(c.GetIf<StoreContainer>("c"), nullptr);
    EXPECT_EQ(c.Get<int32_t>("absent"), std::nullopt);
}

class SaveFileStoreFile : public ::testing::Test {
protected:
    TempFolder _dir;
    std::filesystem::path _file = _dir / "bundle.dat";

    // Static, as it needs nothing from the fixture. The number n tells one version of a record
    // from another.
    static StoreContainer Record(int32_t n) {
        StoreContainer r;
        r.Add("n", n);
        return r;
    }
    void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
        ASSERT_TRUE(AtomicFile::Write(path, bytes, false));
    }
};

TEST_F(SaveFileStoreFile, StoreAndLoadThroughTheFile) {
    SaveFileStore store(_file);
    EXPECT_FALSE(store.Exists());
    const StoreContainer root = EveryKind();
    for (const auto& entry : root) store.Put(entry.key, entry.value);
    ASSERT_TRUE(store.Store()) << store.LastError();
    EXPECT_TRUE(store.Exists());
    // Exactly one name may remain: a temporary left over from the write would show up here.
    EXPECT_EQ(_dir.Names(), std::set<std::string>{"bundle.dat"});

    // A fresh store has nothing in its copy, so whatever it returns after Load was read from the
    // file.
    SaveFileStore other(_file);
    auto result = other.Load();
    ASSERT_EQ(result.status, Status::Success) << result.message;
    EXPECT_TRUE(SameTree(root, other.Cache()));
    EXPECT_EQ(other.Keys(), root.Keys());
    EXPECT_EQ(other.Get<int32_t>("top-level scalar"), -7);
}

TEST_F(SaveFileStoreFile, LoadReplacesTheCopyAndPutKeepsPositions) {
    SaveFileStore store(_file);
    store.Put("a.dat", Record(1));
    store.Put("b.dat", Record(2));
    ASSERT_TRUE(store.Store());

    SaveFileStore other(_file);
    // Is in the copy but not in the file. Load must drop it, because it replaces the copy and does
    // not merge into it.
    other.Put("stale", true);
    ASSERT_TRUE(other.Load().Ok());
    EXPECT_EQ(other.Keys(), (std::vector<std::string>{"a.dat", "b.dat"}));
    other.Put("a.dat", Record(10)); // replaced in place
    other.Put("c.dat", Record(3));
    ASSERT_TRUE(other.Store());
    // The two stores share only the file. This one still holds its older entries until it loads
    // what the other has written.
    ASSERT_TRUE(store.Load().Ok());
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"a.dat", "b.dat", "c.dat"}));
    EXPECT_EQ(store.GetIf<StoreContainer>("a.dat")->Get<int32_t>("n"), 10);
}

TEST_F(SaveFileStoreFile, MissingFileIsNotFoundAndKeepsTheCopy) {
    SaveFileStore store(_file);
    store.Put("kept", int32_t{1});
    auto result = store.Load();
    EXPECT_EQ(result.status, Status::NotFound);
    EXPECT_FALSE(result.message.empty());
    EXPECT_EQ(store.Get<int32_t>("kept"), 1);
    // A missing file is nullopt, which keeps it distinct from a file that exists and is empty.
    EXPECT_EQ(store.ReadBytes(), std::nullopt);
}

TEST_F(SaveFileStoreFile, BackupHoldsThePreviousFileAndComesBack) {
    SaveFileStore store(_file);
    // Both calls must fail without creating anything, which is why Exists is checked right after
    // them.
    EXPECT_FALSE(store.CreateBackup()); // nothing to copy yet
    EXPECT_FALSE(store.RestoreBackup()); // nothing to put back
    EXPECT_FALSE(store.Exists());

    store.Put("a.dat", Record(1));
    ASSERT_TRUE(store.Store());
    // Kept as a copy, because the file is about to be overwritten and these bytes are what the
    // backup must hold.
    const std::string first = *store.ReadBytes();
    // The backup has to be made before the next Store: it copies the file as it is on disk, not
    // the copy in memory.
    ASSERT_TRUE(store.CreateBackup()) << store.LastError();
    store.Put("a.dat", Record(2));
    ASSERT_TRUE(store.Store());
    EXPECT_EQ(store.BackupPath(), _dir / "bundle.dat.bak");
    EXPECT_EQ(AtomicFile::Read(store.BackupPath()), first);
    EXPECT_EQ(_dir.Names(), (std::set<std::string>{"bundle.dat", "bundle.dat.bak"}));

    ASSERT_TRUE(store.RestoreBackup()) << store.LastError();
    EXPECT_EQ(store.ReadBytes(), first);
    EXPECT_TRUE(std::filesystem::exists(store.BackupPath())); // the backup stays
    // The restored state is read back with an explicit Load before the record is checked: version
    // 1 was stored, then 2, and the backup brings back 1.
    ASSERT_TRUE(store.Load().Ok());
    EXPECT_EQ(store.GetIf<StoreContainer>("a.dat")->Get<int32_t>("n"), 1);

    // No file: the backup is put back in its place.
    std::filesystem::remove(_file);
    // Fails for lack of a source and must do so before touching the existing backup, which is the
    // only copy left at this point.
    EXPECT_FALSE(store.CreateBackup());
    EXPECT_EQ(AtomicFile::Read(store.BackupPath()), first); // an old backup is not lost
    EXPECT_TRUE(store.RestoreBackup());
    EXPECT_EQ(store.ReadBytes(), first);
    EXPECT_EQ(_dir.Names(), (std::set<std::string>{"bundle.dat", "bundle.dat.bak"}));
}

TEST_F(SaveFileStoreFile, RawBytesGoInAndOutUnchanged) {
    SaveFileStore store(_file);
    store.Put("in.memory", int32_t{1});
    // The length is given because of the embedded NUL. Of the 17 bytes, 14 are text, then come the
    // NUL and 0xff, and the last is the literal's own terminator.
    const std::string bytes("not even json \0\xff", 17);
    ASSERT_TRUE(store.WriteBytes(bytes)) << store.LastError();
    EXPECT_EQ(store.ReadBytes(), bytes);
    EXPECT_EQ(store.Keys(), std::vector<std::string>{"in.memory"}); // the copy is untouched
    // WriteBytes does not check what it is given, so the trouble shows only at the next Load, and
    // that leaves the copy alone as well.
    EXPECT_EQ(store.Load().status, Status::Unreadable);
    EXPECT_EQ(store.Get<int32_t>("in.memory"), 1);
    EXPECT_EQ(_dir.Names(), std::set<std::string>{"bundle.dat"});
}

TEST_F(SaveFileStoreFile, FailedWritesSayWhy) {
    // The parent folder is missing, so the write cannot even begin. Constructing the store there
    // must still work.
    SaveFileStore store(_dir / "no-such-folder" / "bundle.dat");
    store.Put("a", true);
    EXPECT_FALSE(store.Store());
    EXPECT_FALSE(store.LastError().empty());
    EXPECT_FALSE(store.WriteBytes("x"));
    EXPECT_FALSE(store.LastError().empty());

    // A folder where the file should be: it "exists" but cannot be read or replaced.
    std::filesystem::create_directories(_file / "x");
    SaveFileStore blocked(_file);
    blocked.Put("a", true);
    EXPECT_EQ(blocked.Load().status, Status::ReadError);
    EXPECT_FALSE(blocked.Store());
    EXPECT_EQ(blocked.Get<bool>("a"), true);
    // The failed Store must have removed its own temporary; only the folder is left.
    EXPECT_EQ(_dir.Names(), std::set<std::string>{"bundle.dat"});
}

// ---- the bad-file corpus ----

void ExpectUnreadable(std::string_view bytes, const std::string& label) {
    StoreContainer out;
    // Gives the container something to lose. Comparing with the snapshot afterwards catches a
    // decoder that clears or fills it before finding the error.
    out.Add("sentinel", int32_t{42});
    const StoreContainer before = out;
    auto result = SaveFileStore::Decode(bytes, out);
    EXPECT_EQ(result.status, Status::Unreadable) << label;
    EXPECT_FALSE(result.message.empty()) << label;
    EXPECT_EQ(out, before) << label;
}

TEST(SaveFileStoreCorpus, WrongShapesKindsAndRanges) {
    // The range rows sit just outside the limits: 2147483648 is one above the largest int32,
    // 9223372036854775808 one above the largest int64, and 3.5e38 exceeds the largest float, about
    // 3.4028e38. 16777217 is in range, but a float would round it to 16777216, so it is refused.
    // The second member is a std::string so that the last row can carry its NUL byte.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"white space", " \n\t "},
        {"not json", "bundle"},
        {"array", "[]"},
        {"number", "5"},
        {"string", "\"x\""},
        {"null", "null"},
        {"two objects", "{} {}"},
        {"trailing garbage", "{}x"},
        {"trailing comma", "{\"a\": 1,}"},
        {"comment", "/* c */ {}"},
        {"single quotes", "{'a': 1}"},
        {"NaN literal", "{\"a\": {\"float\": NaN}}"},
        {"array value", "{\"a\": [1]}"},
        {"null value", "{\"a\": null}"},
        {"empty tag object", "{\"a\": {}}"},
        {"two tags", "{\"a\": {\"float\": 1.5, \"int64\": 2}}"},
        {"unknown tag", "{\"a\": {\"double\": 1.5}}"},
        {"container not an object", "{\"a\": {\"container\": 5}}"},
        {"container array", "{\"a\": {\"container\": []}}"},
        {"float object", "{\"a\": {\"float\": {}}}"},
        {"duplicate key", "{\"a\": 1, \"a\": 1}"},
        {"duplicate nested key", "{\"r\": {\"container\": {\"k\": true, \"b\": 1, \"k\": false}}}"},
        {"duplicate tag", "{\"a\": {\"int64\": 1, \"int64\": 1}}"},
        {"int above int32", "{\"a\": 2147483648}"},
        {"int below int32", "{\"a\": -2147483649}"},
        {"huge integer", "{\"a\": 100000000000000000000000000000000000000000}"},
        {"int64 above", "{\"a\": {\"int64\": 9223372036854775808}}"},
        {"int64 below", "{\"a\": {\"int64\": -9223372036854775809}}"},
        {"int64 overflowing double", "{\"a\": {\"int64\": 1e400}}"},
        {"float above float", "{\"a\": {\"float\": 3.5e38}}"},
        {"float below float", "{\"a\": {\"float\": -1e39}}"},
        {"float overflowing double", "{\"a\": {\"float\": 1e400}}"},
        {"float from inexact integer", "{\"a\": {\"float\": 16777217}}"},
        {"datetime negative", "{\"a\": {\"datetime\": -1}}"},
        {"datetime past max", "{\"a\": {\"datetime\": 3155378976000000000}}"},
        {"bare float", "{\"a\": 1.5}"},
        {"bare float integer", "{\"a\": 1.0}"},
        {"int64 as float", "{\"a\": {\"int64\": 1.0}}"},
        {"int64 as string", "{\"a\": {\"int64\": \"5\"}}"},
        {"datetime as bool", "{\"a\": {\"datetime\": true}}"},
        {"datetime as text", "{\"a\": {\"datetime\": \"2020-01-01T00:00:00Z\"}}"},
        {"float as numeric text", "{\"a\": {\"float\": \"1.5\"}}"},
        {"float NaN spelled otherwise", "{\"a\": {\"float\": \"NaN\"}}"},
        {"float as bool", "{\"a\": {\"float\": true}}"},
        {"wrong kind deep inside", "{\"r\": {\"container\": {\"ok\": 1, \"x\": {\"container\": {\"y\": null}}}}}"},
        {"bad byte in string", "{\"a\": \"\xff\"}"},
        {"overlong encoding", "{\"a\": \"\xc0\xaf\"}"},
        {"encoded surrogate", "{\"a\": \"\xed\xa0\x80\"}"},
        {"cut multibyte", "{\"a\": \"\xe3\x81\"}"},
        {"bad byte in key", "{\"\xfe\": 1}"},
        {"lone surrogate escape", "{\"a\": \"\\ud800\"}"},
        {"raw control character", "{\"a\": \"x\ny\"}"},
        {"NUL after object", std::string("{}\0", 3)},
    };
    // The label is passed along because all rows fail on the same lines; it is the only sign of
    // which input was at fault.
    for (const auto& [label, bytes] : cases) ExpectUnreadable(bytes, label);
}

TEST(SaveFileStoreCorpus, NestingIsBounded) {
    // Counts the outer object as level 1, so depth 2 gives one container inside it. Each further
    // level adds two braces, one for the tag object and one for its content, which makes 63 nested
    // JSON objects at depth 32.
    auto nested = [](int depth) {
        std::string s = "{";
        for (int i = 1; i < depth; ++i) s += "\"k\": {\"container\": {";
        for (int i = 1; i < depth; ++i) s += "}}";
        return s + "}";
    };
    StoreContainer out;
    // 32 levels is the deepest text accepted; the next line adds one and must be refused.
    EXPECT_TRUE(SaveFileStore::Decode(nested(32), out).Ok());
    ExpectUnreadable(nested(33), "33 levels");
    // Must come back as an ordinary error. A reader that recursed once per bracket without a limit
    // could run out of stack here.
    ExpectUnreadable(std::string(100000, '['), "deep arrays");
    std::string deep = "{";
    // Same danger, but along the path of valid containers, which the array text never reaches. The
    // text is left unclosed, so it is unreadable on both counts.
    for (int i = 0; i < 100000; ++i) deep += "\"k\": {\"container\": {";
    ExpectUnreadable(deep, "deep containers");
}

TEST_F(SaveFileStoreFile, TruncatedFileIsUnreadableAndTheCopyUntouched) {
    SaveFileStore writer(_file);
    for (const auto& entry : EveryKind()) writer.Put(entry.key, entry.value);
    ASSERT_TRUE(writer.Store());
    const std::string full = *writer.ReadBytes();
    // One past the last byte that is not a newline. Each cut in the loop falls short of this, so
    // the closing brace of the root is missing every time.
    const size_t content = full.find_last_not_of("\n") + 1; // cutting only the final newline leaves it whole

    SaveFileStore reader(_file);
    // Fills the copy from the whole file first, so that the loop has a complete tree to compare
    // with.
    ASSERT_TRUE(reader.Load().Ok());
    const StoreContainer before = reader.Cache();
    // Steps of 10 keep the number of writes and loads down while still landing inside keys,
    // strings, numbers and tags. The first cut leaves an empty file.
    for (size_t cut = 0; cut < content; cut += 10) {
        WriteFile(_file, std::string_view(full).substr(0, cut));
        auto result = reader.Load();
        ASSERT_EQ(result.status, Status::Unreadable) << "cut at " << cut;
        // SameTree is used because the tree contains a NaN. The same reader serves every cut, so
        // damage from an earlier failure would also be noticed.
        ASSERT_TRUE(SameTree(before, reader.Cache())) << "cut at " << cut;
    }
}

TEST(SaveFileStoreCorpus, RandomBytesAreUnreadable) {
    std::mt19937 rng(1234);
    for (int n = 0; n < 500; ++n) {
        // Lengths run from 0 to 399, so an empty input can occur.
        std::string bytes(rng() % 400, '\0');
        for (char& c : bytes) c = static_cast<char>(rng());
        // In the even rounds the text starts like an object, so the reader gets beyond its first
        // byte before meeting garbage.
        if (n % 2 == 0 && !bytes.empty()) bytes[0] = '{'; // get past the first byte now and then
        ExpectUnreadable(bytes, "random blob " + std::to_string(n));
    }
}

TEST(SaveFileStoreCorpus, MutatedFilesLoadWholeOrNotAtAll) {
    // A mutation may well give another valid file; what matters is that a decode is all or nothing.
    const std::string valid = SaveFileStore::Encode(EveryKind());
    std::mt19937 rng(99);
    int unreadable = 0;
    for (int n = 0; n < 3000; ++n) {
        std::string bytes = valid;
        // One to three changes per round, each made to the result of the one before.
        for (int k = 1 + static_cast<int>(rng() % 3); k > 0; --k) {
            // The size is read anew each time as the text may have shrunk. It cannot reach zero:
            // three erasures take at most 24 bytes.
            size_t at = rng() % bytes.size();
            switch (rng() % 3) {
            case 0: bytes[at] = static_cast<char>(rng()); break;
            // Asks for 1 to 8 bytes; near the end erase simply takes what is left.
            case 1: bytes.erase(at, 1 + rng() % 8); break;
            // Picks one of the 12 characters with a meaning in JSON, which upset the structure
            // more often than a random byte would. The remainder, 0 to 11, never reaches the
            // literal's terminator.
            default: bytes.insert(at, 1, "{}[]\",:0e-.\\"[rng() % 12]); break;
            }
        }
        StoreContainer out;
        out.Add("sentinel", true);
        auto result = SaveFileStore::Decode(bytes, out);
        if (result.Ok()) {
            EXPECT_FALSE(out.Contains("sentinel")) << "a valid decode replaces the whole container";
        } else {
            ++unreadable;
            // Finding the marker as the sole key shows that nothing decoded before the error has
            // leaked out.
            ASSERT_EQ(out.Keys(), std::vector<std::string>{"sentinel"});
        }
    }
    // Guards the test itself: if most mutations still decoded, the failure branch would hardly be
    // exercised. The seed is fixed, so the count out of 3000 does not vary between runs of the
    // same code.
    EXPECT_GT(unreadable, 2000);
}

} // namespace
} // namespace engine
