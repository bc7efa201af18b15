/*
 * Runs the transfer of a save between devices against a real backend service inside the test
 * process, and the client's handling of odd answers against a small fake HTTP server. A device is
 * a TestRuntime; starting another replaces it while the service and its stored items stay, so one
 * test can play several devices in turn. Both sides share one notion of time: the service reads an
 * atomic that is copied from the device's fake clock. Requests take real time to complete, so
 * Await steps frames until the task is done. The last test checks the pass code generator by
 * itself.
 */
#include <gtest/gtest.h>

#include <httplib.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "backend/BackendService.h"
#include "data/save/Save.h"
#include "engine/device/DeviceServices.h"
#include "engine/device/NetworkReachability.h"
#include "engine/storage/DataFolder.h"
#include "harness/EngineFixture.h"
#include "services/server/MarquetServerSystem.h"
#include "services/server/PassCodeGenerator.h"

namespace {

using Korvane::Marquet::Server::MarquetServerSystem;
using Korvane::Scripts::SaveData::Save;
using Korvane::Scripts::Utility::Server::PassCodeGenerator;

// Devices, one run at a time, against one backend in this process whose clock is the devices' clock.
class TransferTest : public ::testing::Test {
protected:
    // The service has to run before the first device starts, because StartDevice hands its origin
    // to the client.
    void SetUp() override {
        // Process id and test name keep parallel test processes out of each other's data; the
        // folder is still cleared first, since a process id can come round again.
        folder = std::filesystem::temp_directory_path() / ("marquet-transfer-" + std::to_string(::getpid()) + "-" +
                                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        marquet_backend::BackendOptions options;
        // Port 0 lets the system pick a free one; StartDevice asks the service for the resulting
        // origin.
        options.port = 0;
        options.dataFolder = folder.string();
        options.log = false;
        // Called by the service whenever it needs the time, so a later Sync takes effect without a
        // restart.
        options.nowMs = [this] { return serviceNow.load(); };
        service = std::make_unique<marquet_backend::BackendService>(options);
        ASSERT_TRUE(service->Start());
        StartDevice();
    }
    void TearDown() override {
        // The device goes first while its backend still exists, then the service, and the folder
        // only when the service no longer uses it.
        rt.reset();
        service.reset();
        std::filesystem::remove_all(folder);
    }
    // A device's start: its own data folder, save and preferences; userId carried over when given.
    void StartDevice(const std::string& userId = "") {
        // Dropped before the new one is built: a plain assignment would construct the second
        // runtime while the first was still alive.
        rt.reset();
        rt = std::make_unique<engine::testing::TestRuntime>();
        // The new runtime has its own clock, so the service must be set to it before the first
        // request.
        Sync();
        // Set before any login, because Login takes the account from this preference and would
        // make a new one without it.
        if (!userId.empty()) engine::Preferences().SetString("userId", userId);
        Save::DoLoad();
        ASSERT_TRUE(Save::DoSave(false));
        MarquetServerSystem::Instance().SetOrigin(service->Origin());
    }
    // The service's clock follows the device's fake clock.
    void Sync() { serviceNow = rt->clock().UtcNow().ToUnixMilliseconds(); }
    // Moves both clocks together. Advancing only rt's clock would leave the service judging
    // validity and rates by the old time.
    void Advance(engine::TimeSpan span) {
        rt->clock().Advance(span);
        Sync();
    }
    // Drives the device frame by frame until the task completes, for at most 20 seconds of real
    // time. The frames carry 0.0 seconds, so waiting for an answer does not age codes, and tests
    // can compare times for equality.
    template <class T>
    T Await(engine::Task<T> task) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < limit) {
            rt->Step(1, 0.0);
            std::this_thread::yield();
        }
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(task.IsCompleted()) << "no answer within the guard time";
        return std::move(task).GetResult();
    }
    bool Login() { return Await(MarquetServerSystem::Instance().Login({})); }
    static MarquetServerSystem& Server() { return MarquetServerSystem::Instance(); }

    // Atomic because the test thread writes it while the service may read it from a thread of its
    // own.
    std::atomic<std::int64_t> serviceNow{0};
    std::filesystem::path folder;
    std::unique_ptr<marquet_backend::BackendService> service;
    std::unique_ptr<engine::testing::TestRuntime> rt;
};

// The form of an account id: exactly 32 characters, each a digit or a lowercase a to f. An
// uppercase letter fails it.
bool IsLowerHex32(const std::string& id) {
    return id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// An id must come from a successful login only. The offline attempt may leave neither the
// preference nor the save with one, or the device would later claim an account the backend never
// gave it.
TEST_F(TransferTest, FirstLoginOfflineMakesNoIdOnlineMakesOneAndKeepsIt) {
    engine::Engine::Current().Service<engine::NetworkReachability>().Set(engine::Reachability::NotReachable);
    EXPECT_FALSE(Login());
    EXPECT_FALSE(engine::Preferences().HasKey("userId"));
    EXPECT_EQ(Save::Config().GetUserId(), "");
    EXPECT_TRUE(Server().IsUnusable());

    engine::Engine::Current().Service<engine::NetworkReachability>().Set(engine::Reachability::ViaLocalArea);
    EXPECT_TRUE(Login());
    const std::string id = engine::Preferences().GetString("userId");
    EXPECT_TRUE(IsLowerHex32(id)) << id;
    EXPECT_EQ(Save::Config().GetUserId(), id);
    EXPECT_FALSE(Server().IsUnusable());

    // The preference wins over whatever the save holds.
    Save::Config().SetUserId("ffffffffffffffffffffffffffffffff");
    // A second login with a different id in the save puts the id from the preference back into it.
    EXPECT_TRUE(Login());
    EXPECT_EQ(Save::Config().GetUserId(), id);
}

TEST_F(TransferTest, ALoginThatFailsLeavesTheBackendUnusable) {
    Server().SetOrigin("http://127.0.0.1:1"); // nothing listens there
    EXPECT_FALSE(Login());
    EXPECT_TRUE(Server().IsUnusable());
    // After a failed login, calls end as ordinary failures: an upload answers false and does not
    // throw.
    EXPECT_FALSE(Await(Server().SendBackup()));
    // The server's time falls back to the device's.
    EXPECT_EQ(Await(Server().GetCurrentDate()), rt->clock().UtcNow());
}

// Plays one backup through its whole life: A uploads and uploads again, B downloads and consumes
// it, a third account is turned away, and A learns at its next start that the save has moved on.
TEST_F(TransferTest, UploadReuseTakeOverAndTheOldDevicesCheck) {
    // Device A uploads.
    ASSERT_TRUE(Login());
    const std::string idA = Save::Config().GetUserId();
    EXPECT_FALSE(Await(Server().CheckBackupTransferred())) << "nothing uploaded yet";
    ASSERT_TRUE(Await(Server().SendBackup()));
    const auto [code, created, expires] = Save::Log().GetLastUploadedBackupData();
    ASSERT_EQ(code.size(), 6u);
    for (char c : code) EXPECT_NE(PassCodeGenerator::Characters.find(c), std::string_view::npos) << code;
    EXPECT_EQ(expires - created, engine::TimeSpan::FromMinutes(15));
    const auto local = engine::DataFolder::Path() / "backup.txt";
    // Exact equality: the local copy is readable and writable by its owner, and group and others
    // get nothing.
    EXPECT_EQ(std::filesystem::status(local).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    // Within its validity the code stays and the item takes the newer save.
    Advance(engine::TimeSpan::FromMinutes(5));
    const std::string older = Save::ReadByteStringJson();
    Save::Log().SetRewardedFeverPoint(123); // any change of the save
    ASSERT_TRUE(Save::DoSave(false));
    const std::string newer = Save::ReadByteStringJson();
    // The two saves must differ, or the later comparison with the downloaded data could not tell
    // which upload was stored.
    ASSERT_NE(newer, older);
    ASSERT_TRUE(Await(Server().SendBackup()));
    EXPECT_EQ(std::get<0>(Save::Log().GetLastUploadedBackupData()), code);
    // The expiry is that of the first upload: a second one five minutes later replaces the content
    // but does not extend the 15 minutes.
    EXPECT_EQ(std::get<2>(Save::Log().GetLastUploadedBackupData()), expires);

    // Device B finds it, downloads the newer save and takes it over.
    StartDevice();
    ASSERT_TRUE(Login());
    // Not found is an answer of its own: empty code, empty data and DateTime::MinValue.
    EXPECT_EQ(Await(Server().ReceiveBackup("ZZZZZZ")), std::make_tuple(std::string(), std::string(), engine::DateTime::MinValue()));
    EXPECT_EQ(Await(Server().ReceiveBackup("abc")), std::make_tuple(std::string(), std::string(), engine::DateTime::MinValue()))
        << "not a code: refused by the service";
    const auto [foundCode, data, foundCreated] = Await(Server().ReceiveBackup(code));
    EXPECT_EQ(foundCode, code);
    EXPECT_EQ(data, newer);
    EXPECT_EQ(foundCreated, created);
    // Works here because this account has downloaded the item just before; the third account below
    // skips that step and is refused.
    EXPECT_TRUE(Await(Server().ConsumeBackup(code)));
    EXPECT_FALSE(Await(Server().ConsumeBackup(code))) << "a marker is accepted once";
    EXPECT_EQ(std::get<0>(Await(Server().ReceiveBackup(code))), "") << "consumed";

    // A third account that never downloaded it cannot mark it.
    StartDevice();
    ASSERT_TRUE(Login());
    EXPECT_FALSE(Await(Server().ConsumeBackup(code)));

    // A at its next start finds its backup taken over, also once the upload item has expired.
    StartDevice(idA);
    Save::Log().SetLastUploadedBackupData({code, created, expires});
    ASSERT_TRUE(Login());
    EXPECT_EQ(Save::Config().GetUserId(), idA);
    // Thirty minutes is well past the 15 for which the code was valid, and the takeover must still
    // be reported.
    Advance(engine::TimeSpan::FromMinutes(30));
    EXPECT_TRUE(Await(Server().CheckBackupTransferred()));
}

TEST_F(TransferTest, AnExpiredCodeGivesWayToANewOne) {
    ASSERT_TRUE(Login());
    ASSERT_TRUE(Await(Server().SendBackup()));
    const std::string first = std::get<0>(Save::Log().GetLastUploadedBackupData());
    // One minute past the 15-minute validity, so SendBackup has to make a new code instead of
    // reusing the first.
    Advance(engine::TimeSpan::FromMinutes(16));
    ASSERT_TRUE(Await(Server().SendBackup()));
    const auto [code, created, expires] = Save::Log().GetLastUploadedBackupData();
    EXPECT_NE(code, first) << "the first code is still held by its item for a day";
    EXPECT_EQ(created, rt->clock().UtcNow());
    // An expired code alone does not count as a transfer; nobody has consumed this backup.
    EXPECT_FALSE(Await(Server().CheckBackupTransferred()));
}

// The service's refusals reach the device as failures: too many searches from one account hide
// even a live code until the minute is over.
TEST_F(TransferTest, ASearchRefusedForItsRateFindsNothingUntilTheMinuteIsOver) {
    ASSERT_TRUE(Login());
    ASSERT_TRUE(Await(Server().SendBackup()));
    const std::string code = std::get<0>(Save::Log().GetLastUploadedBackupData());
    // Read now, because the next StartDevice replaces the save it comes from.
    const std::string data = Save::ReadByteStringJson();

    StartDevice();
    ASSERT_TRUE(Login());
    // Uses up the account's ten searches. Await lets no fake time pass, so all of them fall into
    // the same minute however long they really take.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(std::get<0>(Await(Server().ReceiveBackup("ZZZZZZ"))), "");
    EXPECT_EQ(Await(Server().ReceiveBackup(code)), std::make_tuple(std::string(), std::string(), engine::DateTime::MinValue()))
        << "the eleventh search in a minute is refused";
    // One minute frees the searches again while the code is still within its 15 minutes.
    Advance(engine::TimeSpan::FromMinutes(1));
    const auto [found, received, created] = Await(Server().ReceiveBackup(code));
    EXPECT_EQ(found, code);
    EXPECT_EQ(received, data);
}

// Answers the client must take as one failure whatever they hold.
TEST_F(TransferTest, StrangeAnswersAreFailures) {
    httplib::Server fake;
    // Read by the handler on the server's thread. The test changes it only between requests, after
    // Await has returned.
    std::string searchAnswer;
    fake.Post("/login", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"sessionToken":"0000000000000000000000000000000000000000000000000000000000000000"})", "application/json");
    });
    fake.Post("/search", [&](const httplib::Request&, httplib::Response& res) { res.set_content(searchAnswer, "application/json"); });
    std::string linkUrl = "http://example.invalid/blob?sig=1";
    int puts = 0;
    fake.Post("/upload-links", [&](const httplib::Request&, httplib::Response& res) {
        // Built anew for each request, so changing linkUrl later redirects the next upload.
        res.set_content(R"({"links":[{"fileName":"backup.txt","id":"x","url":")" + linkUrl + R"("}]})", "application/json");
    });
    fake.Put("/blobs/refused", [&](const httplib::Request&, httplib::Response& res) {
        ++puts;
        res.status = 500;
    });
    fake.Get("/blobs/huge", [](const httplib::Request&, httplib::Response& res) {
        // 4 << 20 is 4,194,304 bytes, so this body is one byte over the limit.
        res.set_content(std::string((4u << 20) + 1, 'x'), "application/octet-stream");
    });
    fake.Get("/blobs/fine", [](const httplib::Request& req, httplib::Response& res) {
        // Gives the content only to a request with an Authorization header, so receiving "save"
        // proves that the session was sent along.
        res.set_content(req.get_header_value("Authorization").empty() ? "" : "save", "application/octet-stream");
    });
    fake.Post("/items", [](const httplib::Request&, httplib::Response& res) {
        res.status = 500;
        res.set_content(R"({"error":""})", "application/json");
    });
    fake.set_keep_alive_timeout(0); // lets stop() end at once
    // Binding before the thread starts makes the port known here; listen_after_bind then blocks
    // that thread until stop().
    const int port = fake.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { fake.listen_after_bind(); });
    while (!fake.is_running()) std::this_thread::yield();
    Server().SetOrigin("http://127.0.0.1:" + std::to_string(port));
    ASSERT_TRUE(Login());

    // Same host with another port, which is already a different origin.
    const std::string foreign = "http://127.0.0.1:" + std::to_string(port + 1) + "/blobs/x";
    const struct {
        const char* what;
        std::string answer;
    } cases[] = {
        {"bad JSON", "{\"items\":"},
        {"empty body", ""},
        {"no list", R"({"items":{}})"},
        {"two items", R"({"items":[{"id":"a"},{"id":"b"}]})"},
        {"an item that is no object", R"({"items":[42]})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        searchAnswer = c.answer;
        EXPECT_EQ(std::get<0>(Await(Server().ReceiveBackup("ABCDEF"))), "");
    }
    // Content from another origin is not fetched: no session leaves for it.
    searchAnswer = R"({"items":[{"id":"a","title":{"NEUTRAL":"ABCDEF"},"contents":[{"url":")" + foreign + R"("}]}]})";
    const auto [code, data, created] = Await(Server().ReceiveBackup("ABCDEF"));
    // The item itself is valid, so its code is reported; only the content stays empty.
    EXPECT_EQ(code, "ABCDEF");
    EXPECT_EQ(data, "");
    // Content of the backend's own origin comes with the session, and at most 4 MiB of it.
    const std::string own = "http://127.0.0.1:" + std::to_string(port);
    searchAnswer = R"({"items":[{"id":"a","title":{"NEUTRAL":"ABCDEF"},"contents":[{"url":")" + own + R"(/blobs/fine"}]}]})";
    EXPECT_EQ(std::get<1>(Await(Server().ReceiveBackup("ABCDEF"))), "save");
    searchAnswer = R"({"items":[{"id":"a","title":{"NEUTRAL":"ABCDEF"},"contents":[{"url":")" + own + R"(/blobs/huge"}]}]})";
    EXPECT_EQ(std::get<1>(Await(Server().ReceiveBackup("ABCDEF"))), "") << "oversize";
    // An upload to a foreign link, or one the backend refuses, fails and publishes nothing; an
    // error without a message still fails.
    EXPECT_FALSE(Await(Server().SendBackup()));
    linkUrl = own + "/blobs/refused";
    EXPECT_FALSE(Await(Server().SendBackup()));
    // Exactly one PUT: the second upload did reach the server, failed on its answer and was not
    // repeated.
    EXPECT_EQ(puts, 1);
    EXPECT_EQ(std::get<0>(Save::Log().GetLastUploadedBackupData()), "");
    // Ends listen_after_bind; joining first would wait forever.
    fake.stop();
    serving.join();
}

// 3300 codes of 6 give 19,800 characters; 600 for each means an alphabet of 33. Chance moves a
// count by about 24, so the bounds 200 away from 600 leave a fair draw practically no way to fail.
TEST(PassCodeGeneratorTest, CodesUseTheAlphabetEvenly) {
    std::map<char, int> seen;
    for (int i = 0; i < 3300; ++i) {
        const std::string code = PassCodeGenerator::Generate(6);
        ASSERT_EQ(code.size(), 6u);
        for (char c : code) ++seen[c];
    }
    // A character that was never drawn has no entry in the map and would escape the loop below;
    // the size shows it.
    EXPECT_EQ(seen.size(), PassCodeGenerator::Characters.size());
    for (const auto& [c, n] : seen) {
        EXPECT_NE(PassCodeGenerator::Characters.find(c), std::string_view::npos);
        EXPECT_GT(n, 400) << c; // 600 expected each; far below means a skewed draw
        EXPECT_LT(n, 800) << c;
    }
}

} // namespace
