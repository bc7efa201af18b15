/*
 * Checks the routes walked between the street ends, the entrance and exit, and the table rows,
 * together with the random draws behind them. The fixture places the fixed points and a simple
 * table source, and the main test compares each route with one rebuilt by hand from the same seed.
 * The Common random stream is shared state, so the order and number of draws are part of what is
 * checked: one draw more or fewer would shift whatever is drawn from it next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "data/rules/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "harness/EngineFixture.h"
#include "store/floor/CustomerRouteFinder.h"

namespace {

using Korvane::Scripts::Scenes::Common::Random;
using Korvane::Scripts::Scenes::Store::CustomerRouteFinder;
using engine::Vector3;
using Route = std::vector<Vector3>;

// Fixed, so that every run draws the same routes. One test uses it as the first of twelve seeds,
// 11 to 22, and the last test uses it alone.
constexpr int Seed = 11;

// The layout's fixed points; every one has its own z so that a test sees which point a route
// took its z from.
const Vector3 RightEnd{300, 450, 1};
const Vector3 LeftEnd{-300, 430, 2};
const Vector3 Enter{-40, 300, 3};
const Vector3 Exit{60, 310, 4};
const Vector3 Front1{0, -100, 5};
const Vector3 Front2{0, -260, 6};

class CustomerRouteFinderTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* go = engine::GameObject::Create("Routes");
        finder = go->AddComponent<CustomerRouteFinder>();
        finder->SetPoints(Point("Right", RightEnd), Point("Left", LeftEnd), Point("Enter", Enter),
                          Point("Exit", Exit), Point("Front1", Front1), Point("Front2", Front2));
        // The y of 999 and the z of 7 appear in no expected point: a table route takes only x from
        // here, 300 for table 3, so a finder that passed the others on would fail.
        finder->SetTablePointSource([](int tableId) { return Vector3{100.0f * tableId, 999, 7}; });
    }
    static engine::Transform* Point(const std::string& name, Vector3 at) {
        auto* t = engine::GameObject::Create(name)->transform();
        t->SetPosition(at);
        return t;
    }
    // `range` is the full width, so 20 gives values from -10 to 10. A call here advances the same
    // stream the finder draws from.
    static float Around(float range) { return Random::MakeValueAround(0, range, Random::Category::Common); }
    static bool Judge() { return Random::Judge(0.5f, Random::Category::Common); }

    CustomerRouteFinder* finder = nullptr;
};

void ExpectRoute(const Route& expected, const Route& actual, const std::string& what) {
    // On a size mismatch this returns from the helper before the loop could index past the shorter
    // route; the calling test itself goes on.
    ASSERT_EQ(expected.size(), actual.size()) << what;
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_FLOAT_EQ(expected[i].x, actual[i].x) << what << " point " << i;
        EXPECT_FLOAT_EQ(expected[i].y, actual[i].y) << what << " point " << i;
        EXPECT_FLOAT_EQ(expected[i].z, actual[i].z) << what << " point " << i;
    }
}

TEST_F(CustomerRouteFinderTest, TablesUpToSixWalkTheFirstRowAndLaterOnesTheSecond) {
    const struct {
        int tableId;
        float y;
    } cases[] = {{1, Front1.y}, {6, Front1.y}, {7, Front2.y}, {12, Front2.y}};
    // Table 6 is the last with y = -100 and table 7 the first with y = -260. The z of the route is
    // 0 and not the front point's own 5 or 6.
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(c.y, finder->GetTableFrontPointY(c.tableId)) << c.tableId;
        ExpectRoute({{100.0f * c.tableId, c.y, 0}}, finder->FindTableRoute(c.tableId),
                    "table " + std::to_string(c.tableId));
    }
}

// Each route is rebuilt here from the same seed, drawing x scatter, y scatter and the street-end
// coin in the order the walkers rely on, over several seeds so that both street ends come up.
TEST_F(CustomerRouteFinderTest, RoutesDrawTheirScattersInOrderAndShareThemAlongTheRoute) {
    struct Case {
        std::string name;
        std::function<Route()> expected;
        std::function<Route()> actual;
    };
    const std::vector<Case> cases = {
        {"enter 3",
         [] {
             // Declarators are evaluated from left to right, so x is drawn before y. The x scatter
             // is shared by the entrance and the row point, which makes the last stretch vertical,
             // and the y scatter by the street end and the entrance.
             const float sx = Around(20), sy = Around(30);
             const Vector3 s = Judge() ? RightEnd : LeftEnd;
             return Route{{s.x, s.y + sy, s.z}, {Enter.x + sx, Enter.y + sy, Enter.z}, {Enter.x + sx, Front1.y, 0}};
         },
         [this] { return finder->FindEnterRoute(3); }},
        {"enter 8",
         [] {
             const float sx = Around(20), sy = Around(30);
             const Vector3 s = Judge() ? RightEnd : LeftEnd;
             return Route{{s.x, s.y + sy, s.z}, {Enter.x + sx, Enter.y + sy, Enter.z}, {Enter.x + sx, Front2.y, 0}};
         },
         [this] { return finder->FindEnterRoute(8); }},
        {"called 2",
         [] {
             // Only the x scatter is drawn: the caller's 412 is used as it stands, and there is no
             // street end to choose.
             const float sx = Around(20);
             return Route{{Enter.x + sx, 412, Enter.z}, {Enter.x + sx, Front1.y, 0}};
         },
         [this] { return finder->FindCalledEnterRoute(2, 412); }},
        {"exit 9",
         [] {
             const float sx = Around(20), sy = Around(50);
             // A true coin picks the left end here but the right end on entering. Swapping them
             // would keep the odds and still change which route a seed gives.
             const Vector3 l = Judge() ? LeftEnd : RightEnd;
             return Route{{Exit.x + sx, Front2.y, 0}, {Exit.x + sx, Exit.y + sy, Exit.z}, {l.x, l.y + sy, l.z}};
         },
         [this] { return finder->FindExitRoute(9); }},
        {"through",
         [] {
             const float sy = Around(50);
             const bool rightToLeft = Judge();
             const Vector3 from = rightToLeft ? RightEnd : LeftEnd, to = rightToLeft ? LeftEnd : RightEnd;
             return Route{{from.x, from.y + sy, from.z}, {to.x, to.y + sy, to.z}};
         },
         [this] { return finder->FindThroughRoute(); }},
    };
    for (const auto& c : cases) {
        bool sawRight = false, sawLeft = false;
        for (int seed = Seed; seed < Seed + 12; ++seed) {
            Random::ResetCategoryState(Random::Category::Common, seed);
            const Route expected = c.expected();
            // One more draw marks where the stream stands after the rebuild. The wide range makes
            // it very unlikely that a stream one draw off gives the same value.
            const float nextDraw = Around(1000);
            // The same seed again, so the finder draws the very numbers the rebuild used.
            Random::ResetCategoryState(Random::Category::Common, seed);
            const Route got = c.actual();
            ExpectRoute(expected, got, c.name + " seed " + std::to_string(seed));
            // The route drew exactly what it should: the stream goes on where the rebuild left it.
            EXPECT_FLOAT_EQ(nextDraw, Around(1000)) << c.name;
            // rfind with position 0 tests for a prefix. Exit routes end at the street, while enter
            // and through routes begin there.
            const Vector3 end = c.name.rfind("exit", 0) == 0 ? got.back() : got.front();
            sawRight = sawRight || end.x == RightEnd.x;
            sawLeft = sawLeft || end.x == LeftEnd.x;
        }
        // Called routes begin above the entrance and touch no street end, so neither flag can be
        // expected for them.
        if (c.name.rfind("called", 0) != 0) {
            EXPECT_TRUE(sawRight && sawLeft) << c.name;
        }
    }
}

TEST_F(CustomerRouteFinderTest, ScattersStayWithinTheirRanges) {
    Random::ResetCategoryState(Random::Category::Common, Seed);
    for (int i = 0; i < 200; ++i) {
        const Route enter = finder->FindEnterRoute(1);
        // The limits are half of the widths in the rebuilt routes: 20 gives 10 and 30 gives 15,
        // while the 50 used on leaving gives 25.
        EXPECT_LE(std::abs(enter[1].x - Enter.x), 10.0f);
        EXPECT_LE(std::abs(enter[1].y - Enter.y), 15.0f);
        const Route exit = finder->FindExitRoute(1);
        EXPECT_LE(std::abs(exit[0].x - Exit.x), 10.0f);
        EXPECT_LE(std::abs(exit[1].y - Exit.y), 25.0f);
        const Route through = finder->FindThroughRoute();
        // Both ends share one y scatter, so it cancels out and leaves 450 - 430 = 20, positive
        // when the walk starts at the right end and negative when it starts at the left.
        EXPECT_FLOAT_EQ(through[0].y - through[1].y, (through[0].x == RightEnd.x ? 1 : -1) * (RightEnd.y - LeftEnd.y));
    }
}

} // namespace
