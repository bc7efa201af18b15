/*
 * Checks the HTTP client against a local server: what is sent and read back, how failures are
 * classified, and when completions arrive. Start only queues a request; its callback runs later
 * from Poll, which tests call themselves or leave to the engine's frames. Each request ends in one
 * HttpResponse, with an error kind that separates transport failures from answers with a bad
 * status. Abandoned requests are the exception and never call back. SendAsync wraps the same
 * exchange in a task that can be awaited or cancelled through a token.
 */
#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <thread>

#include "LoopbackServer.h"
#include "engine/net/Http.h"
#include "engine/task/Task.h"
#include "harness/EngineFixture.h"

namespace engine {
namespace {

using testing::LoopbackServer;

// Steps the client the way the frame loop does, until the response is in. The real-time limit only
// guards against a hung test.
void PumpUntil(IHttpClient& client, const std::optional<HttpResponse>& result)
{
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!result && std::chrono::steady_clock::now() < limit) {
        client.Poll();
        // Gives up the processor between polls so that the side answering the request can run.
        std::this_thread::yield();
    }
}

HttpResponse Exchange(IHttpClient& client, HttpRequest request)
{
    std::optional<HttpResponse> result;
    client.Start(std::move(request), [&](HttpResponse r) { result = std::move(r); });
    PumpUntil(client, result);
    EXPECT_TRUE(result.has_value()) << "no response within the guard time";
    // An empty response instead of a missing one lets the caller's own checks run and fail
    // normally after a timeout.
    return result.value_or(HttpResponse{});
}

// A bound socket that never listens: connecting to its port is refused, and holding it keeps
// anyone else from taking the port meanwhile.
class RefusingPort {
public:
    RefusingPort()
    {
        _fd = ::socket(AF_INET, SOCK_STREAM, 0);
        // The zeroed address leaves the port at 0, which asks the system to pick a free one;
        // getsockname then reads back which it was.
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(_fd, reinterpret_cast<sockaddr*>(&addr), &len);
        // The socket address holds the port in network byte order, while the URL needs the
        // ordinary number.
        _port = ntohs(addr.sin_port);
    }
    ~RefusingPort() { ::close(_fd); }
    int Port() const { return _port; }

private:
    int _fd = -1;
    int _port = 0;
};

class HttpClientTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so the client goes first and drops its transfers
    // while the server still exists.
    LoopbackServer server;
    HttpClient client;
};

TEST_F(HttpClientTest, GetSendsHeadersAndReadsBodyAndHeaders)
{
    HttpRequest request;
    request.url = server.Url("/hello");
    request.headers = {{"X-Test", "ping"}};

    const HttpResponse response = Exchange(client, request);

    EXPECT_EQ(response.error, HttpErrorKind::None) << response.errorMessage;
    EXPECT_EQ(response.statusCode, 200);
    EXPECT_TRUE(response.IsSuccess());
    EXPECT_EQ(response.body, "world");
    // The server sends the value of X-Test back under this name, so one check covers both
    // directions.
    EXPECT_EQ(response.Header("x-echo"), "ping");
    EXPECT_EQ(server.Last().method, "GET");
    EXPECT_EQ(client.PendingCount(), 0u);
}

TEST_F(HttpClientTest, PutSendsBodyLengthAndHeaders)
{
    // The text is 21 bytes, the zero byte and "tail" make it 26. A body cut at the zero would be
    // reported as 21 bytes stored.
    std::string body = "{\"bundle.dat\":\"AAEC\"}";
    body.push_back('\0'); // bytes, not a C string
    body += "tail";
    HttpRequest request;
    request.method = HttpMethod::Put;
    request.url = server.Url("/upload?sig=abc%2F1");
    request.body = body;
    request.headers = {{"Content-Type", "application/octet-stream"}, {"comp", "blob"}, {"x-ms-blob-type", "blockblob"}};
    request.readWriteTimeout = TimeSpan::FromSeconds(60);

    const HttpResponse response = Exchange(client, request);

    EXPECT_EQ(response.statusCode, 201);
    EXPECT_EQ(response.body, "stored " + std::to_string(body.size()));
    const auto seen = server.Last();
    EXPECT_EQ(seen.method, "PUT");
    EXPECT_EQ(seen.body, body);
    // Gives a marker text for a missing header, so that presence and absence can be checked in the
    // same way.
    auto header = [&](const char* name) {
        const auto it = seen.headers.find(name);
        return it == seen.headers.end() ? std::string("<none>") : it->second;
    };
    EXPECT_EQ(header("Content-Type"), "application/octet-stream");
    EXPECT_EQ(header("Content-Length"), std::to_string(body.size()));
    EXPECT_EQ(header("comp"), "blob");
    EXPECT_EQ(header("x-ms-blob-type"), "blockblob");
    // An Expect header would ask the server for an interim answer before the body is sent; the
    // client must not add one.
    EXPECT_EQ(header("Expect"), "<none>");
}

TEST_F(HttpClientTest, ErrorStatusIsACompletedExchangeNotAnError)
{
    HttpRequest request;
    request.url = server.Url("/missing");

    const HttpResponse response = Exchange(client, request);

    // The error kind covers only the exchange itself. Callers who care about the status must look
    // at IsSuccess or statusCode as well.
    EXPECT_EQ(response.error, HttpErrorKind::None);
    EXPECT_EQ(response.statusCode, 404);
    EXPECT_FALSE(response.IsSuccess());
}

TEST_F(HttpClientTest, SlowServerEndsInTimeout)
{
    HttpRequest request;
    request.url = server.Url("/slow");
    request.timeout = TimeSpan::FromMilliseconds(200);

    const auto started = std::chrono::steady_clock::now();
    const HttpResponse response = Exchange(client, request);

    EXPECT_EQ(response.error, HttpErrorKind::Timeout);
    EXPECT_FALSE(response.errorMessage.empty());
    EXPECT_FALSE(response.IsSuccess());
    // Four seconds is well above the 200 ms timeout but below the 10-second limit of the polling
    // loop, so passing means the request's own timeout ended it.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(4));
}

TEST_F(HttpClientTest, RefusedConnectionIsAConnectionError)
{
    // Stays alive to the end of the test, which keeps the port bound while the client tries to
    // connect.
    RefusingPort refusing;
    HttpRequest request;
    request.url = "http://127.0.0.1:" + std::to_string(refusing.Port()) + "/";

    const HttpResponse response = Exchange(client, request);

    EXPECT_EQ(response.error, HttpErrorKind::Connection);
    // No answer was received, so there is no status to report.
    EXPECT_EQ(response.statusCode, 0);
    EXPECT_FALSE(response.errorMessage.empty());
}

TEST_F(HttpClientTest, RefusedRequestsAreDeliveredByPollNotByStart)
{
    // Everything here is refused for its form alone. Line breaks matter because they end a header
    // line in HTTP, so the text after one would be read as a header of its own; a colon would
    // likewise end a header name early.
    struct Case {
        const char* name;
        std::string url;
        HttpHeaders headers;
    };
    const std::vector<Case> cases = {
        {"file scheme", "file:///etc/passwd", {}},
        {"ftp scheme", "ftp://127.0.0.1/x", {}},
        {"not an address", "::not a url::", {}},
        {"line break in address", server.Url("/hello\r\nX-Injected: 1"), {}},
        {"line break in header value", server.Url("/hello"), {{"X-Test", "a\r\nX-Injected: 1"}}},
        {"colon in header name", server.Url("/hello"), {{"X:Test", "a"}}},
        {"empty header name", server.Url("/hello"), {{"", "a"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HttpRequest request;
        request.url = c.url;
        request.headers = c.headers;
        std::optional<HttpResponse> result;
        client.Start(request, [&](HttpResponse r) { result = std::move(r); });
        // Even a request that is refused straight away must not call back from inside Start, so
        // callers can finish their own set-up, such as storing the returned id, first.
        EXPECT_FALSE(result.has_value());
        PumpUntil(client, result);
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(result->error, HttpErrorKind::InvalidRequest) << result->errorMessage;
    }
}

TEST_F(HttpClientTest, CancelEndsATransferInFlight)
{
    HttpRequest request;
    request.url = server.Url("/slow");
    std::optional<HttpResponse> result;
    const auto id = client.Start(request, [&](HttpResponse r) { result = std::move(r); });
    // Two polls get the transfer under way, so that the cancel meets a running request and not one
    // that is merely queued.
    client.Poll();
    client.Poll();

    client.Cancel(id);
    EXPECT_FALSE(result.has_value()) << "completions come from Poll only";
    // Cancel marks the request, and this poll delivers the result with the Cancelled kind.
    client.Poll();

    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->error, HttpErrorKind::Cancelled);
    EXPECT_EQ(client.PendingCount(), 0u);
    client.Cancel(id); // finished: ignored
    client.Poll();
}

TEST_F(HttpClientTest, AbandonedTransferNeverCompletes)
{
    HttpRequest request;
    request.url = server.Url("/hello");
    bool called = false;
    const auto id = client.Start(request, [&](HttpResponse) { called = true; });
    // Unlike Cancel, this drops the callback altogether, which suits an owner that is about to go
    // away.
    client.Abandon(id);

    std::optional<HttpResponse> other;
    request.url = server.Url("/missing");
    client.Start(request, [&](HttpResponse r) { other = std::move(r); });
    // Running a second request to its end keeps the client polling, so an abandoned transfer that
    // was still alive would have had its chance to call back.
    PumpUntil(client, other);

    EXPECT_FALSE(called);
    EXPECT_EQ(client.PendingCount(), 0u);
}

TEST_F(HttpClientTest, CompletionMayStartTheNextRequest)
{
    std::optional<HttpResponse> second;
    HttpRequest first;
    first.url = server.Url("/missing");
    // Runs inside Poll, so the client has to cope with a new request being added while it delivers
    // completions.
    client.Start(first, [&](HttpResponse r) {
        EXPECT_EQ(r.statusCode, 404);
        HttpRequest next;
        next.url = server.Url("/hello");
        // The local request ends with this callback while its transfer goes on, so the client
        // cannot depend on it after Start returns.
        client.Start(next, [&](HttpResponse r2) { second = std::move(r2); });
    });
    PumpUntil(client, second);

    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->body, "world");
}

class HttpClientFrameLoopTest : public engine::testing::EngineFixture {
protected:
    LoopbackServer server;
};

TEST_F(HttpClientFrameLoopTest, EngineFramesDriveTheDefaultClient)
{
    std::optional<HttpResponse> result;
    HttpRequest request;
    request.url = server.Url("/hello");
    Http().Start(request, [&](HttpResponse r) { result = std::move(r); });

    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!result && std::chrono::steady_clock::now() < limit) {
        // Nothing in this test calls Poll; the response can arrive only because a frame does so
        // for the engine's client.
        Step();
        std::this_thread::yield();
    }
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->body, "world");
    EXPECT_NE(dynamic_cast<HttpClient*>(&Http()), nullptr);
}

TEST_F(HttpClientFrameLoopTest, AwaitedExchangeResumesTheTaskOnALaterFrame)
{
    HttpRequest request;
    request.url = server.Url("/missing");
    // The captures belong to the lambda object, which is gone after this statement. After the
    // co_await the coroutine may use only its own locals, as it does with response.
    auto flow = [&]() -> Task<int> {
        const HttpResponse response = co_await Http().SendAsync(request);
        co_return response.statusCode;
    }();
    EXPECT_FALSE(flow.IsCompleted());

    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!flow.IsCompleted() && std::chrono::steady_clock::now() < limit) {
        Step();
        std::this_thread::yield();
    }
    ASSERT_TRUE(flow.IsCompleted());
    EXPECT_EQ(flow.GetResult(), 404);
}

TEST_F(HttpClientFrameLoopTest, CancelledTokenStopsTheTransferAndEndsWithACancelledResult)
{
    HttpRequest request;
    request.url = server.Url("/slow");
    CancellationTokenSource cts;
    Task<HttpResponse> exchange = Http().SendAsync(request, cts.Token());
    // Gives the transfer a few frames to start; the slow address has not answered by then.
    Step(3);
    EXPECT_FALSE(exchange.IsCompleted());

    cts.Cancel();
    // Cancelling the token does not complete the task by itself, the next frame does. The outcome
    // is an ordinary result with the Cancelled kind, so GetResult can be called as usual.
    Step();
    ASSERT_TRUE(exchange.IsCompleted());
    EXPECT_EQ(exchange.GetResult().error, HttpErrorKind::Cancelled);
    EXPECT_EQ(Http().PendingCount(), 0u);

    CancellationTokenSource already;
    already.Cancel();
    // With a token cancelled beforehand, the caller gets the same kind of result one frame later
    // and needs no separate path.
    Task<HttpResponse> never = Http().SendAsync(request, already.Token());
    Step();
    ASSERT_TRUE(never.IsCompleted());
    EXPECT_EQ(never.GetResult().error, HttpErrorKind::Cancelled);
}

TEST_F(HttpClientFrameLoopTest, ReplacedClientLeavesItsWaitersHangingHarmlessly)
{
    HttpRequest request;
    request.url = server.Url("/slow");
    CancellationTokenSource cts;
    Task<HttpResponse> orphan = Http().SendAsync(request, cts.Token());
    // Replaces the client that holds the running exchange, so nothing is left that could complete
    // the waiting task.
    engine().SetService<IHttpClient>(std::make_unique<HttpClient>());
    cts.Cancel(); // reaches no client
    Step(2);
    // The task stays unfinished for good. Code that replaces the client must not count on earlier
    // waiters being resumed, not even with a cancelled result.
    EXPECT_FALSE(orphan.IsCompleted());
    // Asks the new client, which never took over the old request.
    EXPECT_EQ(Http().PendingCount(), 0u);
}

} // namespace
} // namespace engine
