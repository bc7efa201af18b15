/*
 * Measures the backend over HTTP on loopback, with eight keep-alive clients working at once on a
 * thread each. One benchmark mixes time, search and login calls, the other performs whole uploads.
 * Both build a Loopback, which starts a service on a scratch folder and logs the clients in, then
 * hand RunClients an exchange to repeat. An exchange returns false to be counted as a failure, but
 * its time enters the latencies either way.
 */
#include <benchmark/benchmark.h>

#include <httplib.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "backend/BackendService.h"

namespace {

using json = nlohmann::json;
using Clock = std::chrono::steady_clock;

constexpr int Clients = 8;

// A service on loopback with limits out of the way, and one logged-in keep-alive client per thread.
struct Loopback {
    std::filesystem::path folder;
    std::unique_ptr<marquet_backend::BackendService> service;
    std::vector<std::string> tokens;

    Loopback() {
        // The process id keeps benchmarks running side by side out of each other's folder; the
        // removal clears what an earlier process with the same id may have left.
        folder = std::filesystem::temp_directory_path() / ("marquet-backend-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        marquet_backend::BackendOptions options;
        options.port = 0;
        options.dataFolder = folder.string();
        options.log = false;
        options.loginsPerMinute = options.searchesPerAccountPerMinute = options.searchesPerAddressPerMinute = 100'000'000;
        service = std::make_unique<marquet_backend::BackendService>(options);
        service->Start();
        // Logging in needs the started service, because Client() asks it for the port that was
        // bound. A failed login stores an empty token instead of throwing.
        for (int i = 0; i < Clients; ++i) tokens.push_back(Login(IdOf(i)));
    }
    ~Loopback() {
        // The service is destroyed first, so its data folder is not deleted from under it.
        service.reset();
        std::filesystem::remove_all(folder);
    }
    static std::string IdOf(int i) {
        char id[33];
        // Gives 32 hex digits plus the terminator, which fill the 33 bytes: client 0 gets
        // thirty-one zeros followed by a 1.
        std::snprintf(id, sizeof id, "%032x", i + 1);
        return id;
    }
    std::unique_ptr<httplib::Client> Client() const {
        auto client = std::make_unique<httplib::Client>("127.0.0.1", service->Port());
        client->set_keep_alive(true);
        client->set_tcp_nodelay(true);
        return client;
    }
    std::string Login(const std::string& id) const {
        auto res = Client()->Post("/login", json{{"customId", id}}.dump(), "application/json");
        return res && res->status == 200 ? json::parse(res->body)["sessionToken"].get<std::string>() : "";
    }
};

// Runs `perClient` exchanges on each of the clients at once; sets requests/s and p99 (ms).
template <class Exchange>
void RunClients(benchmark::State& state, Loopback& loopback, int perClient, int requestsPerExchange, Exchange exchange) {
    std::vector<double> latencies;
    double seconds = 0;
    std::int64_t failures = 0;
    for (auto _ : state) {
        // Each thread appends only to its own inner vector, so recording a latency needs no lock;
        // only the failure count is shared, and it is atomic.
        std::vector<std::vector<double>> each(Clients);
        std::atomic<std::int64_t> failed{0};
        const auto start = Clock::now();
        std::vector<std::thread> threads;
        for (int c = 0; c < Clients; ++c) {
            // c is copied because the loop goes on changing it. Everything else is captured by
            // reference and stays alive until the joins below.
            threads.emplace_back([&, c] {
                auto client = loopback.Client();
                const httplib::Headers bearer = {{"Authorization", "Bearer " + loopback.tokens[c]}};
                for (int i = 0; i < perClient; ++i) {
                    const auto t0 = Clock::now();
                    if (!exchange(*client, bearer, c, i)) ++failed;
                    each[c].push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
                }
            });
        }
        for (auto& t : threads) t.join();
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
        for (auto& v : each) latencies.insert(latencies.end(), v.begin(), v.end());
        failures += failed;
    }
    std::sort(latencies.begin(), latencies.end());
    // With 8 clients, 500 exchanges and 3 iterations there are 12000 sorted samples, and this
    // picks index 11880.
    const double p99 = latencies.empty() ? 0 : latencies[static_cast<std::size_t>(latencies.size() * 0.99)];
    state.counters["requests_per_s"] = static_cast<double>(latencies.size()) * requestsPerExchange / seconds;
    // The slow exchange's time spread evenly over its requests, not a percentile of single
    // requests; exchange_p99_ms holds the undivided figure.
    state.counters["p99_ms"] = p99 / requestsPerExchange;
    state.counters["exchange_p99_ms"] = p99;
    state.counters["failures"] = static_cast<double>(failures);
}

void BM_BackendTimeSearchLoginMix(benchmark::State& state) {
    Loopback loopback;
    RunClients(state, loopback, 500, 1, [&](httplib::Client& client, const httplib::Headers& bearer, int c, int i) {
        auto ok = [](const httplib::Result& res) { return res && res->status == 200; };
        // The kind follows the exchange number, so 500 exchanges per client make 167 time calls,
        // 167 searches and 166 logins.
        switch (i % 3) {
        case 0: return ok(client.Get("/time", bearer));
        case 1: return ok(client.Post("/search", bearer, R"({"search":"ABCDEF","select":"contents"})", "application/json"));
        default: return ok(client.Post("/login", json{{"customId", Loopback::IdOf(c)}}.dump(), "application/json"));
        }
    });
}
// Real time is used because the work happens on threads the benchmark starts itself, which the
// main thread's CPU time would not show.
BENCHMARK(BM_BackendTimeSearchLoginMix)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// One upload: its link, a 256 KiB PUT and the item naming it (3 requests).
void BM_BackendUploads(benchmark::State& state) {
    Loopback loopback;
    const std::string blob(256 * 1024, 'x');
    std::atomic<int> codes{0};
    // Each step's own latencies: link (0), PUT (1), item (2).
    std::mutex stepMutex;
    std::vector<double> steps[3];
    RunClients(state, loopback, 50, 3, [&](httplib::Client& client, const httplib::Headers& bearer, int, int) {
        auto t0 = Clock::now();
        auto lap = [&](int step) {
            const auto t = Clock::now();
            // All clients share the step vectors. The clock was read before taking the lock, so
            // waiting here is not charged to the step that just ended.
            std::lock_guard lock(stepMutex);
            steps[step].push_back(std::chrono::duration<double, std::milli>(t - t0).count());
            t0 = t;
        };
        auto links = client.Post("/upload-links", bearer, R"({"files":[{"fileName":"backup.txt"}]})", "application/json");
        if (!links || links->status != 200) return false;
        lap(0);
        const std::string id = json::parse(links->body)["links"][0]["id"];
        auto put = client.Put(("/blobs/" + id).c_str(), bearer, blob, "application/octet-stream");
        lap(1);
        if (!put || put->status != 201) return false;
        // Distinct codes from the alphabet, one per upload.
        static const char* alphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ123456789";
        // The atomic increment hands every upload its own number, whichever client makes it.
        int n = codes++;
        std::string code;
        // Writes n in base 33, lowest digit first: 34 gives index 1, then 1, then zeros, so the
        // code is "BBAAAA". Six digits stay distinct up to 33 to the sixth power.
        for (int k = 0; k < 6; ++k, n /= 33) code.push_back(alphabet[n % 33]);
        auto item = client.Post("/items", bearer,
                                json{{"title", {{"NEUTRAL", code}}}, {"contents", {{{"id", id}}}}, {"publish", true}}.dump(),
                                "application/json");
        lap(2);
        return item && item->status == 200;
    });
    const char* names[3] = {"link", "put", "item"};
    for (int step = 0; step < 3; ++step) {
        auto& v = steps[step];
        // A step that no upload reached has no samples, and the indexing below needs at least one.
        if (v.empty()) continue;
        std::sort(v.begin(), v.end());
        state.counters[std::string(names[step]) + "_p50_ms"] = v[v.size() / 2];
        state.counters[std::string(names[step]) + "_p99_ms"] = v[v.size() * 99 / 100];
    }
}
BENCHMARK(BM_BackendUploads)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace
