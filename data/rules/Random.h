#pragma once

#include <cstdint>

#include "foundation/RandomPrimitive.h"
#include "foundation/SingletonBase.h"

namespace Korvane::Scripts::Scenes::Common {

// The game's source of chance: one stream per category, each kept in its own saved state of the
// runtime's global generator, so draws of one category never shift another's sequence. The
// streams are seeded from the local clock when the first operation runs.
class Random : public SingletonBase<Random> {
public:
    enum class Category : int { Common = 0, Effect = 1, Action = 2 };

    Random();

    // Uniform in [0, 1], both ends included.
    static float MakeValue(Category category);
    // max when min >= max, without drawing; otherwise uniform in [min, max].
    static float MakeValueRange(float min, float max, Category category);
    // max when min >= max, without drawing; otherwise one of min..max, max included.
    static int32_t MakeValueRange(int32_t min, int32_t max, Category category);
    // Uniform within half the range on either side of the base.
    static float MakeValueAround(float baseValue, float range, Category category);
    // True when a draw is below the rate.
    static bool Judge(float trueRate, Category category);
    static void ResetCategoryState(Category category, int32_t seed);

private:
    ::Korvane::Utility::RandomPrimitive _randomPrimitive;
};

} // namespace Korvane::Scripts::Scenes::Common
