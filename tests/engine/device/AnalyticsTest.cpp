/*
 * Checks two analytics back ends: one that appends each event as a JSON object on its own line of
 * a file, and one that keeps events in memory for tests to inspect. The file tests log events,
 * then read the file back and compare the parsed lines. Timestamps come from the fixture's clock,
 * so a test can advance it and predict them exactly.
 */
#include "engine/device/JsonLinesAnalytics.h"
#include "engine/device/RecordingAnalytics.h"

#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "harness/EngineFixture.h"

namespace engine {
namespace {

class JsonLinesAnalyticsTest : public testing::EngineFixture {
protected:
    // A line that is not valid JSON makes parse() throw, so reading the file is itself a check.
    // The ordered type keeps keys in file order, which the dump() comparison relies on.
    std::vector<nlohmann::ordered_json> Lines(const std::filesystem::path& file) const
    {
        std::vector<nlohmann::ordered_json> lines;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);)
            lines.push_back(nlohmann::ordered_json::parse(line));
        return lines;
    }
};

TEST_F(JsonLinesAnalyticsTest, EachEventIsOneJsonLineWithTypedParameters)
{
    JsonLinesAnalytics analytics;
    std::optional<AnalyticsStatus> status;
    // The callback has to run before this call returns, because the status is checked on the next
    // line with no frame in between.
    analytics.CheckDependencies([&](AnalyticsStatus s) { status = s; });
    EXPECT_EQ(status, AnalyticsStatus::Available);

    analytics.LogEvent("game_restart_first_time");
    // Moves time between the first and second event, so the first line is expected five seconds
    // before the current time and the second exactly at it.
    clock().Advance(TimeSpan::FromSeconds(5));
    analytics.LogEvent("ストーリー再生", {{"ストーリー名", std::string("prologue")}, {"初回再生", int64_t{1}}});
    // 9007199254740993 is 2^53 + 1, which a double cannot hold; going through one would come back
    // as 9007199254740992.
    analytics.LogEvent("score", {{"ratio", 0.25}, {"big", int64_t{9007199254740993}}});

    EXPECT_EQ(analytics.Path(), rt->dataDir() / "analytics.jsonl");
    const auto lines = Lines(analytics.Path());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["event"], "game_restart_first_time");
    EXPECT_EQ(lines[0]["parameters"], nlohmann::ordered_json::object());
    EXPECT_EQ(lines[0]["time"], clock().UtcNow().AddSeconds(-5).ToString());
    EXPECT_EQ(lines[1]["event"], "ストーリー再生");
    EXPECT_EQ(lines[1]["parameters"].dump(), R"({"ストーリー名":"prologue","初回再生":1})");
    EXPECT_EQ(lines[1]["time"], clock().UtcNow().ToString());
    EXPECT_TRUE(lines[2]["parameters"]["ratio"].is_number_float());
    EXPECT_EQ(lines[2]["parameters"]["big"].get<int64_t>(), 9007199254740993);
}

TEST_F(JsonLinesAnalyticsTest, LaterRunsAppendAndBadTextDoesNotBreakTheFile)
{
    // Each temporary opens the same default file, so three lines at the end show that a new
    // instance appends and does not truncate.
    JsonLinesAnalytics().LogEvent("first");
    // Neither byte is valid UTF-8: 0xff never occurs in it, and 0xc3 needs a second byte. The
    // event must still produce a line that parses.
    JsonLinesAnalytics().LogEvent(std::string("bad\xff"), {{"p", std::string("\xc3")}});
    JsonLinesAnalytics().LogEvent("third");
    const auto lines = Lines(rt->dataDir() / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["event"], "first");
    EXPECT_EQ(lines[2]["event"], "third");
}

TEST_F(JsonLinesAnalyticsTest, UnwritableFileIsUnavailableAndEventsAreDroppedQuietly)
{
    // The parent folder does not exist and is not created, which makes the file impossible to
    // open.
    JsonLinesAnalytics analytics(rt->dataDir() / "no-such-folder" / "analytics.jsonl");
    Task<AnalyticsStatus> check = analytics.CheckDependenciesAsync();
    // The task is already complete when returned, so its result can be read without running a
    // frame.
    ASSERT_TRUE(check.IsCompleted());
    EXPECT_EQ(check.GetResult(), AnalyticsStatus::Unavailable);
    EXPECT_NO_THROW(analytics.LogEvent("game_restart_first_time"));
}

TEST(RecordingAnalyticsTest, RecordsEventsAndAnswersTheCheckAsTold)
{
    RecordingAnalytics analytics;
    analytics.SetStatus(AnalyticsStatus::Unavailable);
    std::optional<AnalyticsStatus> status;
    analytics.CheckDependencies([&](AnalyticsStatus s) { status = s; });
    // The event is recorded even though the status is Unavailable; the status only sets the answer
    // to the check.
    analytics.LogEvent("通知設定", {{"オン", int64_t{0}}});
    EXPECT_EQ(status, AnalyticsStatus::Unavailable);
    EXPECT_EQ(analytics.CheckCount(), 1);
    ASSERT_EQ(analytics.Events().size(), 1u);
    EXPECT_EQ(analytics.Events()[0].name, "通知設定");
    EXPECT_EQ(analytics.Events()[0].parameters, (std::vector<AnalyticsParameter>{{"オン", int64_t{0}}}));
}

} // namespace
} // namespace engine
