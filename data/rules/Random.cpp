/*
 * Serves random draws from one shared instance, which holds a stream for each category. The static
 * methods fetch that instance and pass the category on as an int key, so the seeding in the
 * constructor comes before any draw. Judge and MakeValueAround build on the plain draws and take
 * from the same streams.
 */
#include "data/rules/Random.h"

#include <limits>
#include <stdexcept>
#include <string>

#include "engine/core/CsMath.h"
#include "engine/core/Engine.h"

namespace Korvane::Scripts::Scenes::Common {

namespace {

constexpr int ToInt(Random::Category category) { return static_cast<int>(category); }

} // namespace

Random::Random() {
    // The low 32 bits of the local tick count, read as a signed int; each category adds its
    // position with int wrap-around.
    const int64_t ticks = engine::Engine::Current().clock().LocalNow().Ticks();
    const int32_t base = engine::CsMath::WrapToInt32(ticks);
    // Written out by hand, so a new category must be added here too. A base of 100 gives seeds
    // 100, 101 and 102.
    for (Category category : {Category::Common, Category::Effect, Category::Action}) {
        _randomPrimitive.AddCategory(ToInt(category), engine::CsMath::WrapAdd(base, ToInt(category)));
    }
}

float Random::MakeValue(Category category) { return Instance()._randomPrimitive.MakeValue(ToInt(category)); }

float Random::MakeValueRange(float min, float max, Category category) {
    return Instance()._randomPrimitive.MakeValueRange(ToInt(category), min, max);
}

int32_t Random::MakeValueRange(int32_t min, int32_t max, Category category) {
    return Instance()._randomPrimitive.MakeValueRange(ToInt(category), min, max);
}

float Random::MakeValueAround(float baseValue, float range, Category category) {
    // Base 10 with range 4 draws from 8 to 12.
    return MakeValueRange(baseValue - range / 2, baseValue + range / 2, category);
}

// The comparison is strict, so a rate of 0 is never true.
bool Random::Judge(float trueRate, Category category) { return MakeValue(category) < trueRate; }

void Random::ResetCategoryState(Category category, int32_t seed) {
    Instance()._randomPrimitive.ResetCategoryState(ToInt(category), seed);
}

} // namespace Korvane::Scripts::Scenes::Common
