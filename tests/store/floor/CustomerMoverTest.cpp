/*
 * Checks how a walker follows a route: the direction it reports, its speed, the jump ahead that a
 * prewarm rate gives, and how a walk ends. Most tests launch a detached task that awaits the move
 * and writes its ending into `outcome`, then step frames and watch position, directions and that
 * string. Tests that loop over cases put the walker and the state they check back by hand, since
 * the fixture is set up once per test and not per case.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "harness/EngineFixture.h"
#include "store/floor/CustomerMover.h"

namespace {

using Korvane::Scripts::Scenes::Store::CustomerMover;
using Korvane::Scripts::Scenes::Store::Direction;
using engine::Vector3;
using Route = std::vector<Vector3>;

// Frames of 1/8 s, exact in binary, so positions can be checked to the unit.
constexpr double Dt = 0.125;

// Route and token are taken by value, so the coroutine keeps its own copies while it is suspended;
// a reference to a caller's temporary route would dangle by then. `outcome` is written through a
// pointer and has to live until the task ends, which the fixture's member does.
engine::Task<> Walk(CustomerMover* mover, Route route, engine::CancellationToken token, std::string* outcome) {
    try {
        co_await mover->Move(route, token);
        *outcome = "done";
    } catch (const engine::OperationCanceledException&) {
        *outcome = "cancelled";
    }
}

class CustomerMoverTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        mover = engine::GameObject::Create("Walker")->AddComponent<CustomerMover>();
        mover->CurrentDirection().Subscribe([this](Direction d) { directions.push_back(d); }).AddTo(mover);
        // Subscribing delivers the current direction at once; dropping it leaves only what the
        // walks publish.
        directions.clear();
    }
    Vector3 Position() const { return mover->transform()->position(); }
    void Place(Vector3 at) { mover->transform()->SetPosition(at); }
    void Start(const Route& route, engine::CancellationToken token = {}) {
        Walk(mover, route, token, &outcome).Forget();
    }
    void ExpectAt(Vector3 expected, const std::string& what) const {
        EXPECT_NEAR(expected.x, Position().x, 1e-3) << what;
        EXPECT_NEAR(expected.y, Position().y, 1e-3) << what;
    }

    CustomerMover* mover = nullptr;
    std::vector<Direction> directions;
    // Stays "walking" until Walk ends, so a test can wait for it to change. It must be set back
    // before another walk, or that wait would be over at once.
    std::string outcome = "walking";
};

TEST_F(CustomerMoverTest, DirectionFollowsTheLargerAxisWithTiesAndStandstillVertical) {
    const struct {
        Vector3 next;
        Direction expected;
    } cases[] = {
        {{10, 3, 0}, Direction::Right}, {{-10, 3, 0}, Direction::Left},  {{2, 10, 0}, Direction::Up},
        {{2, -10, 0}, Direction::Down}, {{5, 5, 0}, Direction::Up},      {{-5, -5, 0}, Direction::Down},
        {{5, -5, 0}, Direction::Down},  {{-5, 5, 0}, Direction::Up},     {{0, 0, 0}, Direction::Down},
        {{0, 0, 40}, Direction::Down},
    };
    // Only the difference from the walker's own place counts: from (100, 200) the point (90, 203)
    // is 10 to the left and 3 up, so Left wins. Equal axes go to the vertical, where only a
    // positive y gives Up, so a standstill or a change in z alone gives Down.
    for (const auto& c : cases) {
        Place({100, 200, 0});
        const Vector3 next{100 + c.next.x, 200 + c.next.y, c.next.z};
        EXPECT_EQ(c.expected, mover->GetDirection(next)) << c.next.x << "," << c.next.y;
    }
}

TEST_F(CustomerMoverTest, TheDirectionStreamGivesTheCurrentValueThenEverySegmentRepeatsIncluded) {
    std::vector<Direction> late;
    mover->CurrentDirection().Subscribe([&](Direction d) { late.push_back(d); }).AddTo(mover);
    EXPECT_EQ(std::vector<Direction>{Direction::Down}, late);

    Place({0, 0, 0});
    // Starts on its own position, then goes right twice and up.
    Start({{0, 0, 0}, {50, 0, 0}, {100, 0, 0}, {100, 50, 0}});
    rt->StepUntil([&] { return outcome != "walking"; }, 100, Dt);
    EXPECT_EQ("done", outcome);
    // The first segment has no length and still publishes Down, and the second Right is published
    // although the direction did not change.
    const std::vector<Direction> expected{Direction::Down, Direction::Right, Direction::Right, Direction::Up};
    EXPECT_EQ(expected, directions);
    // `late` still holds the value it got on subscribing, which SetUp cleared from `directions`,
    // so it is one entry longer.
    late.erase(late.begin());
    EXPECT_EQ(expected, late);
    ExpectAt({100, 50, 0}, "end");
}

TEST_F(CustomerMoverTest, WalksAtTheSpeedTimesTheMultiplier) {
    const struct {
        float multiplier;
        float unitsPerSecond;
    } cases[] = {{1, 200}, {3, 600}, {0.5f, 100}};
    for (const auto& c : cases) {
        Place({0, 0, 0});
        outcome = "walking";
        mover->SetSpeedMultiplier(c.multiplier);
        Start({{1200, 0, 0}});
        Step(8, Dt);  // one second
        // One frame's travel is allowed either way over the first second, at multiplier 1 that is
        // 200 × 0.125 = 25 units. The single frame measured next is held to its distance much more
        // closely.
        EXPECT_NEAR(c.unitsPerSecond, Position().x, c.unitsPerSecond * Dt + 1e-3) << c.multiplier;
        const float before = Position().x;
        Step(1, Dt);
        EXPECT_NEAR(c.unitsPerSecond * Dt, Position().x - before, 1e-2) << c.multiplier;
        // The slowest case walks 1200 units at 100 a second, which takes 12 s or 96 frames, so the
        // limit of 200 leaves room.
        rt->StepUntil([&] { return outcome != "walking"; }, 200, Dt);
        EXPECT_EQ("done", outcome) << c.multiplier;
        ExpectAt({1200, 0, 0}, "arrived");
    }
}

// The first whole unit of a rate goes on the zero-length segment from where the walker stands.
TEST_F(CustomerMoverTest, PrewarmSkipsWholeSegmentsThenTheFractionOfTheNext) {
    // With 2.5, the zero-length segment and the one to x = 100 use up 2, and the remaining 0.5
    // jumps half of the 100 units down to y = -50. With 1.5 the half falls on the second segment
    // and gives x = 50. With 0.25 the fraction falls on the zero-length segment and moves nothing.
    const struct {
        float rate;
        Vector3 whereTheLastMoveBegins;  // after the jump of the segment the fraction lands on
        int lastSegment;                 // 1-based point whose move the jump belongs to
    } cases[] = {
        {2.5f, {100, -50, 0}, 3},
        {1.5f, {50, 0, 0}, 2},
        {2.0f, {100, 0, 0}, 2},
        {0.25f, {0, 0, 0}, 1},
    };
    for (const auto& c : cases) {
        Place({0, 0, 0});
        outcome = "walking";
        mover->SetPrewarmRate(c.rate);
        Route route{{0, 0, 0}, {100, 0, 0}, {100, -100, 0}};
        std::vector<Vector3> startsOfMoves;
        std::vector<float> ratesLeft;
        // MoveToNextNode shortens the route it is given, one point a call, so the loop ends once
        // no point is left.
        while (!route.empty()) {
            auto move = mover->MoveToNextNode(route);
            // Read before a frame is stepped, so this is the place after the jump and before any
            // walking.
            startsOfMoves.push_back(Position());
            ratesLeft.push_back(mover->PrewarmRate());
            ASSERT_TRUE(rt->StepUntil([&] { return move.IsCompleted(); }, 100, Dt)) << c.rate;
        }
        const auto& at = startsOfMoves[static_cast<size_t>(c.lastSegment - 1)];
        EXPECT_NEAR(c.whereTheLastMoveBegins.x, at.x, 1e-3) << c.rate;
        EXPECT_NEAR(c.whereTheLastMoveBegins.y, at.y, 1e-3) << c.rate;
        EXPECT_FLOAT_EQ(0.0f, ratesLeft.back()) << c.rate;
        ExpectAt({100, -100, 0}, "end");
    }
}

TEST_F(CustomerMoverTest, APrewarmedMoveLeavesTheCallersRouteAndEndsTheRateAtZero) {
    Place({0, 0, 0});
    mover->SetPrewarmRate(2.5f);
    const Route route{{0, 0, 0}, {100, 0, 0}, {100, -100, 0}};
    Start(route);
    // The first two segments are skipped and the third begins half done.
    ASSERT_TRUE(rt->StepUntil([&] { return directions.size() == 3; }, 10, Dt));
    // Skipped segments still publish their directions, so three entries mean that the third move
    // has begun.
    ExpectAt({100, -50, 0}, "when the last move begins");
    EXPECT_FLOAT_EQ(0.0f, mover->PrewarmRate());
    EXPECT_EQ((std::vector<Direction>{Direction::Down, Direction::Right, Direction::Down}), directions);
    rt->StepUntil([&] { return outcome != "walking"; }, 100, Dt);
    EXPECT_EQ("done", outcome);
    EXPECT_EQ(3u, route.size());
}

TEST_F(CustomerMoverTest, CancellingOrStoppingHalfWayLeavesTheWalkerWhereItIs) {
    const struct {
        bool stop;
        std::string outcome;
    } cases[] = {{false, "cancelled"}, {true, "done"}};
    for (const auto& c : cases) {
        Place({0, 0, 0});
        outcome = "walking";
        directions.clear();
        engine::CancellationTokenSource cts;
        Start({{200, 0, 0}, {200, 200, 0}}, cts.Token());
        Step(4, Dt);  // half a second: half way along the first segment
        const Vector3 halfWay = Position();
        // Half a second at 200 units a second covers about 100; the wide bounds only make sure
        // that the walk is well under way and not yet at its first point.
        EXPECT_GT(halfWay.x, 50.0f);
        EXPECT_LT(halfWay.x, 150.0f);
        // Stop lets the awaited move return normally, which Walk records as "done", while a
        // cancelled token makes it throw.
        if (c.stop) mover->Stop();
        else cts.Cancel();
        Step(1, Dt);
        EXPECT_EQ(c.outcome, outcome) << c.stop;
        // 20 frames are 2.5 s, longer than the 2 s that the whole route of 400 units takes, so a
        // walk still running would show.
        Step(20, Dt);
        ExpectAt(halfWay, c.stop ? "stopped" : "cancelled");
        // No second segment was begun.
        EXPECT_EQ(std::vector<Direction>{Direction::Right}, directions) << c.stop;
    }
    EXPECT_TRUE(rt->errors().empty());
}

TEST_F(CustomerMoverTest, DestroyingTheWalkerEndsItsWalk) {
    Place({0, 0, 0});
    Start({{200, 0, 0}, {200, 200, 0}});
    Step(2, Dt);
    engine::Destroy(mover->gameObject());
    Step(3, Dt);
    // Either ending is accepted; what counts is that the awaiting task does not hang once its
    // walker is gone. `outcome` belongs to the fixture, so it can still be written then.
    EXPECT_NE("walking", outcome);
    EXPECT_TRUE(rt->errors().empty());
}

} // namespace
