/*
 * Runs the backend and talks to it over loopback HTTP, checking status codes, JSON answers, stored
 * files and time limits. A save travels through several requests: an upload link is issued, a PUT
 * fills its blob, an item under a six-letter code names the blob, another account finds it by
 * search, downloads it and posts a marker. The fixture's service, login limit, data folder and
 * clock are shared state. Tests move the clock by adding to now, so expiry and rate limits need no
 * waiting, and a restart is service.reset() followed by StartService().
 */
#include <sys/socket.h>
#include <netinet/in.h>
#include <arpa/inet.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <thread>
#include <vector>

#include "BackendFixture.h"

namespace backend_test {
namespace {

// In milliseconds, the unit in which the tests advance the service's clock.
constexpr std::int64_t Minute = 60'000;

// After every bad request a good session asks for the time, so a case that stopped the service or
// ended that session fails under its own trace name.
TEST_F(BackendFixture, BadRequestsAreRefusedAndTheServiceGoesOnAnswering) {
    const std::string token = Login(IdA);
    ASSERT_FALSE(token.empty());
    // Made up here instead of taken from a login, so no session stands behind it. The table also
    // tries the short abc; both get 401.
    const std::string stale(64, 'a');
    // Some codes show the order and strictness of the checks. 200,000 blanks are no valid JSON
    // either, yet the answer is 413 and not 400, so size is judged before content. The customId in
    // capitals gets 400 although its digits are hexadecimal: ids have to be in lower case.
    struct Case {
        const char* what;
        const char* method;
        std::string path;
        // Empty means the request goes out without a session header.
        std::string token;
        std::string body;
        int status;
    } cases[] = {
        {"bad JSON", "POST", "/login", "", "{\"customId\":", 400},
        {"not an object", "POST", "/login", "", "[1,2]", 400},
        {"id of a wrong type", "POST", "/login", "", R"({"customId":42})", 400},
        {"id not hex", "POST", "/login", "", R"({"customId":"0123456789ABCDEF0123456789ABCDEF"})", 400},
        {"id too short", "POST", "/login", "", R"({"customId":"0123"})", 400},
        {"no session", "GET", "/time", "", "", 401},
        {"stale session", "GET", "/time", stale, "", 401},
        {"malformed session", "GET", "/time", "abc", "", 401},
        {"search of a wrong type", "POST", "/search", token, R"({"search":123456})", 400},
        {"search too short", "POST", "/search", token, R"({"search":"ABC12"})", 400},
        {"search with a pattern", "POST", "/search", token, R"({"search":"ABC%%_"})", 400},
        {"search with O and 0", "POST", "/search", token, R"({"search":"ABCO10"})", 400},
        {"search of an injection", "POST", "/search", token, R"({"search":"' OR 1"})", 400},
        {"huge JSON", "POST", "/items", token, std::string(200'000, ' '), 413},
        {"item without title", "POST", "/items", token, R"({"publish":true})", 400},
        {"item with a foreign blob", "POST", "/items", token,
         R"({"title":{"NEUTRAL":"ABCDEF"},"contents":[{"id":"00000000000000000000000000000000"}],"publish":true})", 400},
        {"item with a bad title", "POST", "/items", token, R"({"title":{"NEUTRAL":"ABCDEF:Other"},"publish":true})", 400},
        {"unknown route", "GET", "/admin", token, "", 404},
        {"unknown blob", "GET", "/blobs/00000000000000000000000000000000", token, "", 404},
        {"path escape", "GET", "/pages/../../etc/passwd", "", "", 404},
        {"user data of a wrong type", "POST", "/user-data/set", token, R"({"data":{"k":1}})", 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto client = Client();
        httplib::Headers headers;
        if (!c.token.empty()) headers = Bearer(c.token);
        // Wrapped in std::string because == on two const char* would compare addresses, not text.
        httplib::Result res = std::string(c.method) == "GET" ? client->Get(c.path.c_str(), headers)
                                                             : client->Post(c.path.c_str(), headers, c.body, "application/json");
        // Without a response the result holds nothing, and the dereference below would be invalid;
        // hence ASSERT and not EXPECT.
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, c.status);
        // With exceptions switched off, an unparsable body gives a discarded value, which fails
        // is_object() instead of throwing out of the test.
        const json answer = json::parse(res->body, nullptr, false);
        ASSERT_TRUE(answer.is_object());
        EXPECT_FALSE(answer.value("error", "").empty());
        auto time = Client()->Get("/time", Bearer(token));
        ASSERT_TRUE(time);
        EXPECT_EQ(time->status, 200) << "still answers";
    }
}

// Uses a raw socket to announce 1000 body bytes and send just five of them, which leaves the
// server waiting for the other 995.
TEST_F(BackendFixture, ASlowBodyIsCutOffAndOthersAreServedMeanwhile) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<std::uint16_t>(service->Port()));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    const std::string head = "POST /login HTTP/1.1\r\nHost: x\r\nContent-Length: 1000\r\n\r\n{\"cus";
    ASSERT_EQ(::send(fd, head.data(), head.size(), 0), static_cast<ssize_t>(head.size()));
    // Has to come before the recv below: the half-sent request is still open at this point, so a
    // server that handled one connection at a time would hang here.
    EXPECT_FALSE(Login(IdA).empty()) << "a stalled client blocks nobody";
    char buffer[512];
    const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0); // returns once the read time-out ends it
    if (got > 0) {
        // Ten characters reach up to the first digit of the status, so any 4xx answer fits. A
        // connection closed without an answer is accepted as well.
        EXPECT_EQ(std::string(buffer, 10), "HTTP/1.1 4") << "half a body is no request";
    }
    ::close(fd);
    EXPECT_FALSE(Login(IdB).empty());
}

// Follows one code through its life with three accounts: A uploads, B downloads and takes over, C
// stands by without downloading. The steps build on each other, so their order matters.
TEST_F(BackendFixture, TransferRulesOnTheServicesClock) {
    const std::string a = Login(IdA);
    const std::string b = Login(IdB);
    const std::string c = Login("00000000000000000000000000000001");
    auto item = Upload(a, "ABCDEF", "save of A");
    ASSERT_TRUE(item);
    ASSERT_EQ(item->status, 200);
    const json created = json::parse(item->body);
    EXPECT_EQ(created["endDate"], "2027-01-15T08:15:00.000Z") << "15 minutes on the service's clock";

    // A code that is held is refused, whoever asks.
    EXPECT_EQ(Upload(b, "ABCDEF", "other")->status, 409);
    // A marker only from an account that downloaded the content.
    auto markerOf = [&](const std::string& token) {
        // A marker is an item without contents whose title is the code plus a suffix. It shares
        // the code with the upload, which is why both turn up in one search later.
        return Post(token, "/items", json{{"title", {{"NEUTRAL", "ABCDEF:Consumed"}}}, {"publish", true}})->status;
    };
    // C has not downloaded anything yet, so 403; B gets 200 for the same request after its
    // download.
    EXPECT_EQ(markerOf(c), 403);
    auto found = Post(b, "/search", json{{"search", "ABCDEF"}, {"select", "contents"}});
    const json items = json::parse(found->body)["items"];
    ASSERT_EQ(items.size(), 1u);
    const std::string url = items[0]["contents"][0]["url"];
    // The answer carries a full address, while the test client wants just the path, so everything
    // before /blobs/ is cut off.
    const std::string path = url.substr(url.find("/blobs/"));
    // C has a valid session but has not searched for the code, and a blob is visible to an account
    // only after that. The answer is 404, the same as for an unknown id.
    EXPECT_EQ(Client()->Get(path.c_str(), Bearer(c))->status, 404) << "not found by C";
    auto download = Client()->Get(path.c_str(), Bearer(b));
    EXPECT_EQ(download->body, "save of A");
    EXPECT_EQ(markerOf(b), 200);
    EXPECT_EQ(markerOf(b), 409) << "accepted once";
    EXPECT_EQ(json::parse(Post(c, "/search", json{{"search", "ABCDEF"}})->body)["items"].size(), 2u);
    // The owner can no longer put new content into a taken-over item.
    EXPECT_EQ(Post(a, "/items/contents", json{{"code", "ABCDEF"}, {"contents", json::array()}})->status, 409);

    // Past 15 minutes the upload item is not returned, the marker is.
    now += 15 * Minute;
    // The clock now stands exactly on the upload's end date, 08:15:00.000, so the end itself
    // already counts as past.
    const json later = json::parse(Post(a, "/search", json{{"search", "ABCDEF"}})->body)["items"];
    ASSERT_EQ(later.size(), 1u);
    EXPECT_EQ(later[0]["title"]["NEUTRAL"], "ABCDEF:Consumed");
    // A code is free only once every item of it is gone: the marker keeps it for a year.
    now += 2 * 24 * 60 * Minute;
    EXPECT_EQ(Upload(c, "ABCDEF", "x")->status, 409);
    // With the two days before, more than 368 days have passed since the marker was posted, beyond
    // the year it holds the code.
    now += 366LL * 24 * 60 * Minute;
    EXPECT_TRUE(json::parse(Post(a, "/search", json{{"search", "ABCDEF"}})->body)["items"].empty());
    // Uses a new login because a session unused for over thirty days is refused with 401.
    EXPECT_EQ(Upload(Login("00000000000000000000000000000002"), "ABCDEF", "y")->status, 200) << "free again";
}

// Tries one link with the wrong account, no account, too much data, good data and a second time.
// The refusals come first to show that they do not use the link up: the same link still takes the
// good upload.
TEST_F(BackendFixture, UploadLinksAreOneUseBoundAndBounded) {
    const std::string a = Login(IdA);
    const std::string b = Login(IdB);
    auto linkFor = [&](const std::string& token) {
        // The nested braces build an array holding one object: the innermost pair is key and
        // value, the next level the object, the outer one the array.
        return json::parse(Post(token, "/upload-links", json{{"files", {{{"fileName", "backup.txt"}}}}})->body)["links"][0];
    };
    const json link = linkFor(a);
    EXPECT_EQ(link["url"].get<std::string>().find('?'), std::string::npos) << "no secret in the address";
    const std::string path = "/blobs/" + link["id"].get<std::string>();
    EXPECT_EQ(Client()->Put(path.c_str(), Bearer(b), "x", "application/octet-stream")->status, 404) << "bound to A";
    EXPECT_EQ(Client()->Put(path.c_str(), "x", "application/octet-stream")->status, 401);
    // One byte over the limit, the smallest size that has to be refused.
    const std::string tooLarge(marquet_backend::BackendService::MaxBlobBytes + 1, 'x');
    EXPECT_EQ(Client()->Put(path.c_str(), Bearer(a), tooLarge, "application/octet-stream")->status, 413);
    EXPECT_EQ(Client()->Put(path.c_str(), Bearer(a), std::string(1 << 20, 'y'), "application/octet-stream")->status, 201);
    EXPECT_EQ(Client()->Put(path.c_str(), Bearer(a), "again", "application/octet-stream")->status, 409) << "one use";

    const json late = linkFor(a);
    now += 11 * Minute;
    const std::string latePath = "/blobs/" + late["id"].get<std::string>();
    // An expired link answers 410, a used one 409, so a client can tell the two apart.
    EXPECT_EQ(Client()->Put(latePath.c_str(), Bearer(a), "x", "application/octet-stream")->status, 410);
    // A link never filled cannot be named by an item.
    const json empty = linkFor(a);
    // The link is taken after the clock moved, so the 400 comes from the missing content and not
    // from expiry.
    EXPECT_EQ(Post(a, "/items", json{{"title", {{"NEUTRAL", "QWERTY"}}}, {"contents", {{{"id", empty["id"]}}}}, {"publish", true}})->status, 400);
}

// Twelve searches at one instant of the service's clock give ten answers and two refusals.
TEST_F(BackendFixture, SearchesAndLoginsAreRateLimited) {
    const std::string a = Login(IdA);
    int refused = 0;
    for (int i = 0; i < 12; ++i) {
        auto res = Post(a, "/search", json{{"search", "ABCDEF"}});
        if (res->status == 429) ++refused;
        else EXPECT_EQ(res->status, 200);
    }
    EXPECT_EQ(refused, 2) << "10 a minute for one account";
    // Clears both counters. The login at the top would otherwise count too, making 32 logins
    // against a limit of 30 and two refusals below instead of one.
    now += Minute;
    EXPECT_EQ(Post(a, "/search", json{{"search", "ABCDEF"}})->status, 200);

    int loginsRefused = 0;
    for (int i = 0; i < 31; ++i) loginsRefused += Login(IdB).empty() ? 1 : 0;
    EXPECT_EQ(loginsRefused, 1) << "30 a minute from one address";
}

// Each thread writes and reads its own values under the same five keys, k0 to k4, so an answer
// that reached the wrong account shows as a wrong value.
TEST_F(BackendFixture, ThirtyTwoClientsAtOnceGetTheirOwnAnswers) {
    constexpr int clients = 32;
    service.reset();
    // Set while no service runs, so the new one starts with it; 32 logins in one minute would
    // exceed the usual 30.
    loginLimit = 1000; // all come from one address
    StartService();
    std::vector<std::string> tokens(clients);
    std::vector<std::thread> threads;
    // Counted across threads and checked once after the joins, so a failure in one thread does not
    // stop the others.
    std::atomic<int> wrong{0};
    for (int i = 0; i < clients; ++i) {
        threads.emplace_back([&, i] {
            char id[33];
            // Pads to the 32 lower-case hex digits a login demands; the 33rd byte of the buffer is
            // for the terminator.
            std::snprintf(id, sizeof id, "%032x", i + 1);
            const std::string token = Login(id);
            if (token.empty()) ++wrong;
            auto client = Client(); // one keep-alive connection each
            client->set_keep_alive(true);
            for (int round = 0; round < 5; ++round) {
                const std::string key = "k" + std::to_string(round);
                const std::string value = std::to_string(i) + "-" + std::to_string(round);
                auto set = client->Post("/user-data/set", Bearer(token), json{{"data", {{key, value}}}}.dump(), "application/json");
                auto get = client->Post("/user-data/get", Bearer(token), json{{"keys", {key}}}.dump(), "application/json");
                if (!set || set->status != 200 || !get || json::parse(get->body)["data"][key]["value"] != value) ++wrong;
            }
        });
    }
    for (auto& t : threads) t.join();
    EXPECT_EQ(wrong.load(), 0);
}

// The sessions have to be stored outside the service object, since it is destroyed and built anew
// between login and first use.
TEST_F(BackendFixture, SessionsOutliveARestartAndEndAfterThirtyDaysUnused) {
    const std::string a = Login(IdA);
    service.reset();
    StartService();
    EXPECT_EQ(Client()->Get("/time", Bearer(a))->status, 200);
    // 29 days stay inside the limit and the request renews the session. The next step therefore
    // counts its 31 days from here, not from the login.
    now += 29LL * 24 * 60 * Minute;
    EXPECT_EQ(Client()->Get("/time", Bearer(a))->status, 200) << "used: kept";
    now += 31LL * 24 * 60 * Minute;
    EXPECT_EQ(Client()->Get("/time", Bearer(a))->status, 401);
}

// The uploaded files on disk, name to content.
std::map<std::string, std::string> FilesIn(const std::filesystem::path& folder) {
    // Directory order is unspecified; the map sorts by name. A missing folder throws.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

TEST_F(BackendFixture, UploadedFilesLieWholeBesideTheDatabaseAndGoWithTheirItems) {
    const std::string a = Login(IdA);
    const std::string b = Login(IdB);
    ASSERT_EQ(Upload(a, "ABCDEF", "save of A")->status, 200);
    // A link never filled leaves no file.
    ASSERT_EQ(Post(b, "/upload-links", json{{"files", {{{"fileName", "backup.txt"}}}}})->status, 200);
    const auto blobs = folder / "blobs";
    auto files = FilesIn(blobs);
    ASSERT_EQ(files.size(), 1u) << "no part file left behind";
    EXPECT_EQ(files.begin()->second, "save of A");
    // As long as a blob id, with no extension.
    EXPECT_EQ(files.begin()->first.size(), 32u);

    // A day after its end the item and its file go together; a newer upload keeps its own.
    now += 15 * Minute + 24 * 60 * Minute + Minute;
    // The clock is 24 hours and 16 minutes past the first upload: it ended after 15 minutes, was
    // kept one more day, and the last minute takes it over the edge.
    ASSERT_EQ(Upload(b, "GHJKLM", "save of B")->status, 200);
    EXPECT_TRUE(json::parse(Post(a, "/search", json{{"search", "ABCDEF"}})->body)["items"].empty());
    files = FilesIn(blobs);
    // One file has to be left, and its content tells whether the right one was removed.
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files.begin()->second, "save of B");
}

} // namespace
} // namespace backend_test
