// The client's side of the save transfer: building the upload of a late game (the payload every
// save file goes into, as the transfer window sends it), and the cost a transfer in flight adds
// to a frame. The transfer is a PUT of that payload to a loopback socket that never reads, so it
// stays in flight for the whole run.

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "LateGame.h"
#include "data/save/Save.h"
#include "engine/core/Engine.h"
#include "engine/net/Http.h"
#include "engine/net/HttpClient.h"
#include "harness/EngineFixture.h"

namespace {

using Korvane::Scripts::SaveData::Save;

void BM_BuildLateGameUpload(benchmark::State& state) {
    engine::testing::TestRuntime rt;
    bench::PlayLateGame();
    if (!Save::DoSave(true)) state.SkipWithError("the save failed");
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string payload = Save::ReadByteStringJson();
        bytes = payload.size();
        benchmark::DoNotOptimize(payload.data());
    }
    // Against the backend's 4 MiB.
    state.counters["payload_kib"] = static_cast<double>(bytes) / 1024;
}
BENCHMARK(BM_BuildLateGameUpload)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A listening loopback socket nobody accepts from; its port.
struct SilentPeer {
    int fd = -1;
    int port = 0;
    SilentPeer() {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (::bind(fd, reinterpret_cast<sockaddr*>(&address), size) != 0 || ::listen(fd, 4) != 0 ||
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
            return;
        }
        port = ntohs(address.sin_port);
    }
    ~SilentPeer() {
        if (fd >= 0) ::close(fd);
    }
};

// A frame of the runtime (no scene) with none (0) or one (1) transfer in flight.
void BM_FrameWithTransfer(benchmark::State& state) {
    engine::testing::TestRuntime rt;
    bench::PlayLateGame();
    if (!Save::DoSave(true)) state.SkipWithError("the save failed");
    rt.engine().SetService<engine::IHttpClient>(std::make_unique<engine::HttpClient>());
    SilentPeer peer;
    if (peer.port == 0) state.SkipWithError("no loopback socket");
    if (state.range(0) == 1) {
        engine::HttpRequest request;
        request.method = engine::HttpMethod::Put;
        request.url = "http://127.0.0.1:" + std::to_string(peer.port) + "/blobs/00000000000000000000000000000000";
        request.headers = {{"Content-Type", "application/octet-stream"}};
        request.body = Save::ReadByteStringJson();
        engine::Http().Start(std::move(request), [](engine::HttpResponse) {});
        rt.Step(30);  // connected, sending, stalled on the peer
    }
    for (auto _ : state) rt.Step();
    if (state.range(0) == 1 && engine::Http().PendingCount() != 1) state.SkipWithError("the transfer did not stay in flight");
}
BENCHMARK(BM_FrameWithTransfer)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
