/*
 * Runs the service binary as a child process, kills it after fifty answered writes and checks that
 * a second process on the same folder still has them. SIGKILL cannot be caught, so the service
 * gets no chance to write anything on its way out. The parent learns the port from the first line
 * the child prints.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <httplib.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using json = nlohmann::json;

// The service as its own process on a free port, stopped by its process id.
class BackendProcess {
public:
    // Returns once the child has printed a line or closed its output. On failure the port stays 0,
    // which the test checks.
    explicit BackendProcess(const std::filesystem::path& data) {
        int out[2];
        if (::pipe(out) != 0) return;
        _pid = ::fork();
        if (_pid == 0) {
            ::dup2(out[1], STDOUT_FILENO);
            ::close(out[0]);
            ::close(out[1]);
            ::execl(MARQUET_BACKEND_BINARY, MARQUET_BACKEND_BINARY, "--port", "0", "--data", data.c_str(), "--quiet",
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(out[1]);
        FILE* stream = ::fdopen(out[0], "r");
        char line[256] = {};
        // If the child ends without a line, fgets gives null instead of waiting forever, because
        // the parent has closed its own writing end.
        if (stream && std::fgets(line, sizeof line, stream)) {
            const std::string text = line;
            const auto colon = text.rfind(':');
            // rfind at position 0 is a prefix test. A line ending in ":40321" gives 40321, as stoi
            // stops at the line break.
            if (text.rfind("listening on ", 0) == 0 && colon != std::string::npos) _port = std::stoi(text.substr(colon + 1));
        }
        if (stream) std::fclose(stream);
    }
    ~BackendProcess() { Kill(SIGTERM); }
    void Kill(int signal) {
        // To kill(), 0 means the whole process group and -1 nearly every process, so neither may
        // get through.
        if (_pid <= 0) return;
        ::kill(_pid, signal);
        ::waitpid(_pid, nullptr, 0);
        // The id may be reused once waited for; clearing it makes the destructor's later Kill do
        // nothing.
        _pid = -1;
    }
    int Port() const { return _port; }

private:
    pid_t _pid = -1;
    int _port = 0;
};

TEST(BackendProcessTest, EveryAcknowledgedWriteOutlivesAKill) {
    const auto data = std::filesystem::temp_directory_path() / ("marquet-backend-kill-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    std::string token;
    std::vector<std::string> acknowledged;
    {
        BackendProcess process(data);
        ASSERT_GT(process.Port(), 0);
        httplib::Client client("127.0.0.1", process.Port());
        auto login = client.Post("/login", R"({"customId":"0123456789abcdef0123456789abcdef"})", "application/json");
        ASSERT_TRUE(login && login->status == 200);
        token = json::parse(login->body)["sessionToken"];
        const httplib::Headers bearer = {{"Authorization", "Bearer " + token}};
        for (int i = 0; i < 50; ++i) {
            const std::string key = "k" + std::to_string(i);
            auto set = client.Post("/user-data/set", bearer, json{{"data", {{key, std::to_string(i)}}}}.dump(), "application/json");
            if (set && set->status == 200) acknowledged.push_back(key);
        }
        // Also waits for the child's end, so the old process is gone before the next one opens the
        // folder.
        process.Kill(SIGKILL);
    }
    // Keeps the test from passing on a handful of answered writes.
    ASSERT_EQ(acknowledged.size(), 50u);
    BackendProcess restarted(data);
    ASSERT_GT(restarted.Port(), 0);
    httplib::Client client("127.0.0.1", restarted.Port());
    // Uses the first process's token without a new login, so the session must have been stored
    // too.
    auto get = client.Post("/user-data/get", {{"Authorization", "Bearer " + token}}, "{}", "application/json");
    ASSERT_TRUE(get);
    ASSERT_EQ(get->status, 200) << "the session outlived the kill too";
    const json values = json::parse(get->body)["data"];
    for (const std::string& key : acknowledged) EXPECT_TRUE(values.contains(key)) << key;
    // Stopped explicitly, since the destructor would run only after the folder's removal.
    restarted.Kill(SIGTERM);
    std::filesystem::remove_all(data);
}

} // namespace
