#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/core/GlobalRandom.h"

namespace Korvane::Utility {

// Random streams by category over the runtime's one global generator: a draw restores the
// category's saved state into the generator, draws, and saves the state back, so each category
// keeps its own sequence however the draws interleave. The generator is left in the state of the
// category drawn last.
class RandomPrimitive {
public:
    // Seeds the generator and keeps its state for the category. Throws std::invalid_argument for a
    // category added twice.
    void AddCategory(int category, int32_t seed);
    void ResetCategoryState(int category, int32_t seed);

    // Uniform in [0, 1], both ends included. Draws for a category never added throw
    // std::out_of_range.
    float MakeValue(int category);
    // max when min >= max, without drawing; otherwise uniform in [min, max].
    float MakeValueRange(int category, float min, float max);
    // max when min >= max, without drawing; otherwise one of min..max, max included.
    int32_t MakeValueRange(int category, int32_t min, int32_t max);

private:
    engine::GlobalRandom::State& StateOf(int category);
    template <class Draw>
    auto DrawWith(int category, Draw draw);

    std::unordered_map<int, engine::GlobalRandom::State> _categoryStates;
};

} // namespace Korvane::Utility
