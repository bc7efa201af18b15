/*
 * Checks the random helpers mainly by replay: a second generator with the same seed or saved state
 * predicts each draw, so results are compared exactly and not by statistics. This makes the number
 * of draws part of what is tested, since one draw too many or too few puts the two generators out
 * of step. Where the range itself matters, many draws are collected in a set instead. The last
 * test covers a scene singleton, which is looked up in the scenes and created when none is there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/rules/Random.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/GlobalRandom.h"
#include "engine/core/Scene.h"
#include "foundation/ListExtensions.h"
#include "foundation/RandomPrimitive.h"
#include "foundation/SingletonMonoBehaviour.h"
#include "foundation/WeightRandomSelector.h"
#include "harness/EngineFixture.h"

namespace {

using Korvane::Scripts::Scenes::Common::Random;
using Korvane::Scripts::Utility::WeightRandomSelector;
using Korvane::Utility::RandomPrimitive;

class RandomHelpersTest : public engine::testing::EngineFixture {};

// The selector draws r from the Common stream; a primitive seeded alike replays the same r.
struct SelectorCase {
    const char* name;
    // Pairs of weight and value, in the order in which they are added; the order decides which r
    // belongs to which value.
    std::vector<std::pair<int, char>> entries;
    // The value picked for each r in 0..total.
    std::string byR;
};

TEST_F(RandomHelpersTest, WeightedSelectionGivesTheFirstEntryAnExtraChance) {
    // The draw includes both 0 and the total, giving total + 1 outcomes, and the extra one goes to
    // the first entry. Weights 5 and 5 give r from 0 to 10: A takes 0 to 5, six outcomes, and B
    // takes 6 to 10, five. A first entry of weight 0 is therefore still picked at r = 0, while a
    // later one of weight 0, as in "AAAC", is not picked at all.
    const SelectorCase cases[] = {
        {"even weights", {{5, 'A'}, {5, 'B'}}, "AAAAAABBBBB"},
        {"zero first", {{0, 'A'}, {3, 'B'}}, "ABBB"},
        {"zero later", {{2, 'A'}, {0, 'B'}, {1, 'C'}}, "AAAC"},
        {"single", {{7, 'A'}}, "AAAAAAAA"},
    };
    constexpr int Seed = 12345;
    for (const SelectorCase& c : cases) {
        SCOPED_TRACE(c.name);
        WeightRandomSelector<char> selector;
        for (auto [weight, value] : c.entries) selector.Add(weight, value);
        const int total = selector.GetTotalWeight();
        // Guards the lookup below, where r can be as large as the total and needs a letter at that
        // position.
        ASSERT_EQ(static_cast<int>(c.byR.size()), total + 1);

        Random::ResetCategoryState(Random::Category::Common, Seed);
        RandomPrimitive replay;
        replay.AddCategory(0, Seed);
        std::set<int> seenR;
        for (int i = 0; i < 400; ++i) {
            // One replayed draw per Select keeps both streams in step; a further draw on either
            // side would shift the comparisons that follow.
            const int r = replay.MakeValueRange(0, 0, total);
            seenR.insert(r);
            ASSERT_EQ(selector.Select(), c.byR[static_cast<std::size_t>(r)]) << "r = " << r;
        }
        EXPECT_EQ(static_cast<int>(seenR.size()), total + 1);  // both ends are drawn
    }
}

TEST_F(RandomHelpersTest, ZeroTotalPicksTheFirstWithoutDrawingAndEmptyFails) {
    WeightRandomSelector<int> zero;
    zero.Add(0, 1);
    zero.Add(0, 2);
    Random::ResetCategoryState(Random::Category::Common, 9);
    EXPECT_EQ(zero.Select(), 1);
    RandomPrimitive replay;
    replay.AddCategory(0, 9);
    EXPECT_EQ(Random::MakeValue(Random::Category::Common), replay.MakeValue(0));  // nothing was drawn

    WeightRandomSelector<int> empty;
    EXPECT_TRUE(empty.IsEmpty());
    // No entries at all is an error, unlike entries whose weights add up to zero.
    EXPECT_THROW(empty.Select(), std::logic_error);
}

TEST_F(RandomHelpersTest, CategoriesKeepTheirOwnSequences) {
    RandomPrimitive together;
    together.AddCategory(1, 77);
    together.AddCategory(2, 77);
    RandomPrimitive alone;
    alone.AddCategory(1, 77);

    std::vector<int> interleaved;
    std::vector<int> single;
    for (int i = 0; i < 20; ++i) {
        interleaved.push_back(together.MakeValueRange(1, 0, 1000));
        // This draw from the other category must not disturb category 1, which is compared with a
        // generator that has no second category.
        together.MakeValue(2);
        single.push_back(alone.MakeValueRange(1, 0, 1000));
    }
    EXPECT_EQ(interleaved, single);
    // Category 2 has drawn 20 times by now, as often as category 1 of the lone generator, and both
    // began from 77. The next 20 values therefore agree, which also shows that a float draw and an
    // int draw advance a sequence equally.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(together.MakeValueRange(2, 0, 1000), alone.MakeValueRange(1, 0, 1000));

    EXPECT_THROW(together.AddCategory(1, 5), std::invalid_argument);
    EXPECT_THROW(together.MakeValue(3), std::out_of_range);
}

TEST_F(RandomHelpersTest, RangesIncludeBothEndsAndEmptyRangesDoNotDraw) {
    RandomPrimitive p;
    p.AddCategory(0, 3);
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) seen.insert(p.MakeValueRange(0, 1, 3));
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));

    RandomPrimitive q;
    q.AddCategory(0, 3);
    RandomPrimitive reference;
    reference.AddCategory(0, 3);
    EXPECT_EQ(q.MakeValueRange(0, 3, 3), 3);
    // When the lower end is above the upper one, the upper argument is returned: 5 to 2 gives 2.
    EXPECT_EQ(q.MakeValueRange(0, 5, 2), 2);
    EXPECT_EQ(q.MakeValueRange(0, 2.0f, 2.0f), 2.0f);
    // After three calls with nothing to choose from, the sequence still stands at its first value.
    EXPECT_EQ(q.MakeValue(0), reference.MakeValue(0));

    for (int i = 0; i < 50; ++i) {
        // No int lies above 2147483647, so an inclusive range computed as upper end plus one would
        // overflow. A wrapped result would show up below the lower end.
        const int v = p.MakeValueRange(0, 2147483640, 2147483647);
        EXPECT_GE(v, 2147483640);
    }
}

TEST_F(RandomHelpersTest, ListPickUsesTheGeneratorWhereTheLastCategoryLeftIt) {
    RandomPrimitive p;
    p.AddCategory(4, 100);
    p.MakeValue(4);
    // Taken after the draw, so it is the state that draw left in the global generator, from which
    // the list pick is expected to go on.
    const engine::GlobalRandom::State saved = engine::GlobalRng().GetState();

    const std::vector<int> list = {10, 20, 30, 40, 50};
    engine::GlobalRandom expected;
    expected.SetState(saved);
    const int index = expected.Range(0, 5);
    EXPECT_EQ(Korvane::ListExtensions::GetRandomly(list), list[static_cast<std::size_t>(index)]);

    // The category's next draw starts again from its own saved state.
    engine::GlobalRandom fromSaved;
    fromSaved.SetState(saved);
    EXPECT_EQ(p.MakeValue(4), fromSaved.Value());

    // The 2 appears twice so that removing every equal element would be noticed. Picking 2 must
    // leave one: 1 + 1 matches the original count of 2.
    const std::vector<int> original = {1, 2, 2, 3};
    std::vector<int> bag = original;
    const int picked = Korvane::ListExtensions::GetRandomlyAndRemove(bag);
    EXPECT_EQ(bag.size(), 3u);
    EXPECT_EQ(std::count(bag.begin(), bag.end(), picked) + 1, std::count(original.begin(), original.end(), picked));

    const std::vector<int> none;
    EXPECT_THROW(Korvane::ListExtensions::GetRandomly(none), std::out_of_range);
}

class Jukebox : public Korvane::SingletonMonoBehaviour<Jukebox> {};

TEST_F(RandomHelpersTest, SceneSingletonIsMadeOnceAndFoundWhenPresent) {
    Jukebox* first = Jukebox::Instance();
    Jukebox* second = Jukebox::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->gameObject()->name(), "(anonymous namespace).Jukebox (singleton)");
    EXPECT_EQ(first->gameObject()->scene(), engine().scenes().dontDestroyOnLoadScene());
    EXPECT_EQ(engine().scenes().FindObjectsByType<Jukebox>().size(), 1u);

    // Destroyed immediately, so that the next lookup can find neither the old object nor a
    // remembered pointer to it.
    engine::DestroyImmediate(first->gameObject());
    engine::GameObject* placed = engine::GameObject::Create("Placed");
    Jukebox* inScene = placed->AddComponent<Jukebox>();
    // The component placed by hand is returned, and no second singleton object is made beside it.
    EXPECT_EQ(Jukebox::Instance(), inScene);
}

} // namespace
