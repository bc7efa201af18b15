/*
 * Checks which addresses may be opened and how an accepted one is handed to an external program.
 * The address rule is a static function of the interface, and the recording and system openers
 * both apply it. For the system opener a small shell script takes the place of the desktop program
 * and writes down what it was given, so the tests can compare the received argument with the
 * address byte for byte.
 */
#include "engine/device/RecordingUrlOpener.h"
#include "engine/device/SystemUrlOpener.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "harness/EngineFixture.h"

namespace engine {
namespace {

TEST(UrlOpenerAddressTest, OnlyWebAddressesWithAHostAreAccepted)
{
    // The scheme must be exactly http or https in any letter case, start at the first character
    // and be followed by a host. Blanks, line breaks and zero bytes are refused anywhere. The last
    // entry gives its length, 20 characters of address plus the zero byte and "x", because the
    // literal would otherwise end at the zero.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"https://example.com/form?entry.1=%E4%B8%8D&x=1#top", true},
        {"http://127.0.0.1:8080/", true},
        {"HTTPS://Example.COM", true},
        {"", false},
        {"example.com", false},
        {"ftp://example.com/file", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.com", false},
        {"market://details?id=com.example", false},
        {"httpx://example.com", false},
        {" https://example.com", false},
        {"-https://example.com", false},
        {"http://", false},
        {"https:///path-without-host", false},
        {"https://example.com/a b", false},
        {"https://example.com/\nsecond-line", false},
        {std::string("https://example.com/\0x", 22), false},
    };
    for (const auto& [url, accepted] : cases)
        EXPECT_EQ(IUrlOpener::IsAcceptedAddress(url), accepted) << '"' << url << '"';
}

TEST(UrlOpenerAddressTest, RecordingOpenerKeepsTheSameRule)
{
    RecordingUrlOpener opener;
    EXPECT_TRUE(opener.Open("https://example.com/"));
    EXPECT_FALSE(opener.Open("file:///etc/passwd"));
    EXPECT_EQ(opener.Opened(), std::vector<std::string>{"https://example.com/"});
    EXPECT_EQ(opener.Refused(), std::vector<std::string>{"file:///etc/passwd"});
}

class SystemUrlOpenerTest : public testing::EngineFixture {
protected:
    // A stand-in for the desktop opener that writes its argument count and arguments to a file.
    std::filesystem::path WriteRecorderScript()
    {
        const auto script = rt->dataDir() / "opener.sh";
        // Writes the argument count on the first line and each argument on a line of its own, into
        // a file named after the script with ".out" added.
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$0.out\"\n";
        // A newly written file is not executable, and the opener could not start it without this.
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        return script;
    }

    static std::string ReadAll(const std::filesystem::path& path)
    {
        std::ifstream in(path);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(SystemUrlOpenerTest, AddressReachesTheOpenerAsOneArgumentUntouchedByAShell)
{
    const auto script = WriteRecorderScript();
    const auto marker = rt->dataDir() / "injected";
    // A shell would expand ${IFS} to blanks and run the touch command, creating the marker file. A
    // literal blank cannot be used because the address rule refuses it.
    const std::string url = "https://example.com/?q=$(touch${IFS}" + marker.string() + ")&r=`id`;x|y>z";

    const std::optional<pid_t> child = SystemUrlOpener(script.string()).Launch(url);
    ASSERT_TRUE(child.has_value());
    int status = 0;
    // The output file is complete only once the script has exited, so the test waits for the child
    // before reading.
    ASSERT_EQ(waitpid(*child, &status, 0), *child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);

    // The leading "1" shows that the address arrived as one argument and was not split.
    EXPECT_EQ(ReadAll(script.string() + ".out"), "1\n" + url + "\n");
    EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST_F(SystemUrlOpenerTest, RefusedAddressOrMissingProgramStartsNothing)
{
    const auto script = WriteRecorderScript();
    SystemUrlOpener opener(script.string());
    EXPECT_FALSE(opener.Launch("file:///etc/passwd").has_value());
    EXPECT_FALSE(opener.Open("javascript:alert(1)"));
    // The script leaves this file whenever it runs, so its absence means no program was started.
    EXPECT_FALSE(std::filesystem::exists(script.string() + ".out"));

    EXPECT_TRUE(SystemUrlOpener("true").Open("https://example.com/")) << "started; reaped in the background";

    SystemUrlOpener missing((rt->dataDir() / "no-such-opener").string());
    // A program that cannot be started must show up in the result of Open, not only in a child
    // process that fails later.
    EXPECT_FALSE(missing.Open("https://example.com/"));
}

} // namespace
} // namespace engine
