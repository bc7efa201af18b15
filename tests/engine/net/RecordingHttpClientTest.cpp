/*
 * Puts a fake HTTP client in the engine's service slot and checks when callbacks run. Start() only
 * queues a request; stepping a frame delivers the responder's answer, or an error if there is
 * none. The tests hold the callback results in locals that outlive the Step().
 */
#include "engine/net/RecordingHttpClient.h"

#include <gtest/gtest.h>

#include "engine/net/Http.h"
#include "harness/EngineFixture.h"

namespace engine {
namespace {

class RecordingHttpClientTest : public testing::EngineFixture {
protected:
    // The engine owns the client. SetService() hands back the interface, and the downcast is valid
    // because the object was made as this very type.
    RecordingHttpClient& Install()
    {
        return static_cast<RecordingHttpClient&>(engine().SetService<IHttpClient>(std::make_unique<RecordingHttpClient>()));
    }
};

TEST_F(RecordingHttpClientTest, AnswersOnTheNextFrameThroughTheResponder)
{
    auto& fake = Install();
    fake.SetResponder([](const HttpRequest& request) {
        HttpResponse response;
        response.statusCode = request.method == HttpMethod::Put ? 201 : 404;
        return response;
    });
    EXPECT_EQ(&Http(), &fake);

    HttpRequest put;
    put.method = HttpMethod::Put;
    put.url = "https://blob.example/backup.txt?sig=1";
    put.body = "payload";
    std::optional<HttpResponse> result;
    Http().Start(put, [&](HttpResponse r) { result = std::move(r); });
    EXPECT_FALSE(result.has_value());
    Step();
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->statusCode, 201);
    ASSERT_EQ(fake.Requests().size(), 1u);
    EXPECT_EQ(fake.Requests()[0].body, "payload");
    EXPECT_EQ(fake.PendingCount(), 0u);
}

TEST_F(RecordingHttpClientTest, CancelledOrUnansweredRequestsFail)
{
    auto& fake = Install();
    std::vector<HttpErrorKind> kinds;
    const auto cancelled = fake.Start({}, [&](HttpResponse r) { kinds.push_back(r.error); });
    fake.Start({}, [&](HttpResponse r) { kinds.push_back(r.error); });
    const auto abandoned = fake.Start({}, [&](HttpResponse r) { kinds.push_back(r.error); });
    fake.Cancel(cancelled);
    // Three requests start but two callbacks run: cancelling reports Cancelled, having no
    // responder reports Connection, and abandoning reports nothing at all.
    fake.Abandon(abandoned);
    Step();
    EXPECT_EQ(kinds, (std::vector<HttpErrorKind>{HttpErrorKind::Cancelled, HttpErrorKind::Connection}));
}

} // namespace
} // namespace engine
