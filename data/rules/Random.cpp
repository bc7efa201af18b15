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
    return MakeValueRange(baseValue - range / 2, baseValue + range / 2, category);
}

bool Random::Judge(float trueRate, Category category) { return MakeValue(category) < trueRate; }

void Random::ResetCategoryState(Category category, int32_t seed) {
    Instance()._randomPrimitive.ResetCategoryState(ToInt(category), seed);
}

// ---- streams ----

void Random::Streams::AddCategory(int category, int32_t seed) {
    if (_categoryStates.contains(category)) {
        throw std::invalid_argument("random category " + std::to_string(category) + " is already added");
    }
    engine::GlobalRng().InitState(seed);
    _categoryStates.emplace(category, engine::GlobalRng().GetState());
}

void Random::Streams::ResetCategoryState(int category, int32_t seed) {
    engine::GlobalRng().InitState(seed);
    _categoryStates[category] = engine::GlobalRng().GetState();
}

engine::GlobalRandom::State& Random::Streams::StateOf(int category) {
    auto it = _categoryStates.find(category);
    if (it == _categoryStates.end()) {
        throw std::out_of_range("random category " + std::to_string(category) + " was never added");
    }
    return it->second;
}

template <class Draw>
auto Random::Streams::DrawWith(int category, Draw draw) {
    engine::GlobalRandom::State& state = StateOf(category);
    engine::GlobalRandom& rng = engine::GlobalRng();
    rng.SetState(state);
    auto result = draw(rng);
    state = rng.GetState();
    return result;
}

float Random::Streams::MakeValue(int category) {
    return DrawWith(category, [](engine::GlobalRandom& rng) { return rng.Value(); });
}

float Random::Streams::MakeValueRange(int category, float min, float max) {
    StateOf(category);
    if (min >= max) return max;
    return DrawWith(category, [&](engine::GlobalRandom& rng) { return rng.Range(min, max); });
}

int32_t Random::Streams::MakeValueRange(int category, int32_t min, int32_t max) {
    StateOf(category);
    if (min >= max) return max;
    return DrawWith(category, [&](engine::GlobalRandom& rng) -> int32_t {
        // The generator's integer range leaves out its upper end, so max + 1 is asked for; at
        // the top of the int range that would wrap, so the span is taken in 64 bits instead.
        if (max < std::numeric_limits<int32_t>::max()) return rng.Range(min, max + 1);
        const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min) + 1;
        return static_cast<int32_t>(min + static_cast<int64_t>(rng.NextUInt() % span));
    });
}

} // namespace Korvane::Scripts::Scenes::Common
