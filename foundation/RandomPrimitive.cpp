/*
 * Keeps one saved generator state per category and swaps it into the global generator around each
 * draw. A category has to be added or reset before its first draw. Seeding and drawing both leave
 * the global generator changed, so other code using it directly sees its sequence moved.
 */
#include "foundation/RandomPrimitive.h"

#include <limits>
#include <stdexcept>
#include <string>

namespace Korvane::Utility {

// The duplicate check comes before seeding, so a refused call leaves the generator and the saved
// state as they were.
void RandomPrimitive::AddCategory(int category, int32_t seed) {
    if (_categoryStates.contains(category)) {
        throw std::invalid_argument("random category " + std::to_string(category) + " is already added");
    }
    engine::GlobalRng().InitState(seed);
    _categoryStates.emplace(category, engine::GlobalRng().GetState());
}

// Unlike AddCategory this accepts a category that is new as well as one that exists.
void RandomPrimitive::ResetCategoryState(int category, int32_t seed) {
    engine::GlobalRng().InitState(seed);
    _categoryStates[category] = engine::GlobalRng().GetState();
}

engine::GlobalRandom::State& RandomPrimitive::StateOf(int category) {
    auto it = _categoryStates.find(category);
    if (it == _categoryStates.end()) {
        throw std::out_of_range("random category " + std::to_string(category) + " was never added");
    }
    return it->second;
}

template <class Draw>
auto RandomPrimitive::DrawWith(int category, Draw draw) {
    // A reference into the map, so the assignment after the draw advances the category itself. If
    // the draw throws, the old state stays.
    engine::GlobalRandom::State& state = StateOf(category);
    engine::GlobalRandom& rng = engine::GlobalRng();
    rng.SetState(state);
    auto result = draw(rng);
    state = rng.GetState();
    return result;
}

float RandomPrimitive::MakeValue(int category) {
    return DrawWith(category, [](engine::GlobalRandom& rng) { return rng.Value(); });
}

float RandomPrimitive::MakeValueRange(int category, float min, float max) {
    // Called only for its exception: an unknown category fails even when the bounds would need no
    // draw.
    StateOf(category);
    if (min >= max) return max;
    return DrawWith(category, [&](engine::GlobalRandom& rng) { return rng.Range(min, max); });
}

int32_t RandomPrimitive::MakeValueRange(int category, int32_t min, int32_t max) {
    StateOf(category);
    if (min >= max) return max;
    return DrawWith(category, [&](engine::GlobalRandom& rng) -> int32_t {
        // The generator's integer range leaves out its upper end, so max + 1 is asked for; at the
        // top of the int range that would wrap, so the span is taken in 64 bits there.
        if (max < std::numeric_limits<int32_t>::max()) return rng.Range(min, max + 1);
        // For min = 0 and max = 2147483647 the span is 2147483648, which no longer fits an
        // int32_t.
        const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min) + 1;
        return static_cast<int32_t>(min + static_cast<int64_t>(rng.NextUInt() % span));
    });
}

} // namespace Korvane::Utility
