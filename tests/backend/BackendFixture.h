/*
 * Runs the backend inside the test process, with a data folder of its own per test and a clock
 * that stands still until the test moves it. SetUp clears the folder and starts the service; the
 * helpers then talk to it over real HTTP. Login gives the token that Post and Upload send as a
 * bearer header.
 */
#pragma once

#include <httplib.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include "backend/BackendService.h"

namespace backend_test {

using json = nlohmann::json;

// A service in this process on a free loopback port, on a clock the test moves.
class BackendFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep parallel runs apart; a leftover folder of the
        // same name is removed next.
        folder = std::filesystem::temp_directory_path() /
                 ("marquet-backend-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        StartService();
    }
    void TearDown() override {
        service.reset();
        std::filesystem::remove_all(folder);
    }
    // Leaves the folder alone, so a test can call it again to restart on the same data. The port
    // may differ afterwards, so clients made earlier must be replaced.
    void StartService() {
        marquet_backend::BackendOptions options;
        // Port 0 lets the system pick a free port; Port() tells which one.
        options.port = 0;
        options.dataFolder = folder.string();
        options.log = false;
        options.readTimeoutSeconds = 1;
        // Read only here: a changed loginLimit counts from the next StartService().
        options.loginsPerMinute = loginLimit;
        options.nowMs = [this] { return now.load(); };
        service = std::make_unique<marquet_backend::BackendService>(options);
        ASSERT_TRUE(service->Start());
    }
    std::unique_ptr<httplib::Client> Client() const {
        auto client = std::make_unique<httplib::Client>("127.0.0.1", service->Port());
        client->set_tcp_nodelay(true);
        client->set_read_timeout(10, 0);
        return client;
    }
    // A new account's session token.
    std::string Login(const std::string& customId) {
        // A failed login gives an empty token and no test failure of its own.
        auto res = Client()->Post("/login", json{{"customId", customId}}.dump(), "application/json");
        if (!res || res->status != 200) return "";
        return json::parse(res->body).value("sessionToken", "");
    }
    static httplib::Headers Bearer(const std::string& token) { return {{"Authorization", "Bearer " + token}}; }
    httplib::Result Post(const std::string& token, const std::string& path, const json& body) {
        return Client()->Post(path.c_str(), Bearer(token), body.dump(), "application/json");
    }
    // Link, PUT, item: the item's answer.
    httplib::Result Upload(const std::string& token, const std::string& code, const std::string& data) {
        auto links = Post(token, "/upload-links", json{{"files", {{{"fileName", "backup.txt"}}}}});
        // EXPECT, because gtest's ASSERT macros need a function returning void.
        EXPECT_TRUE(links && links->status == 200);
        const json link = json::parse(links->body)["links"][0];
        const std::string path = "/blobs/" + link["id"].get<std::string>();
        auto put = Client()->Put(path.c_str(), Bearer(token), data, "application/octet-stream");
        EXPECT_TRUE(put && put->status == 201);
        // The item names the blob by the id from the link, which fixes the order of the three
        // requests.
        return Post(token, "/items", json{{"title", {{"NEUTRAL", code}}}, {"contents", {{{"id", link["id"]}}}}, {"publish", true}});
    }

    int loginLimit = 30;
    // Atomic because the service may read it from its own threads while the test changes it.
    std::atomic<std::int64_t> now{1'800'000'000'000};
    std::filesystem::path folder;
    std::unique_ptr<marquet_backend::BackendService> service;
};

inline const std::string IdA = "0123456789abcdef0123456789abcdef";
inline const std::string IdB = "fedcba9876543210fedcba9876543210";

} // namespace backend_test
