#include "engine/core/GlobalRandom.h"

namespace engine {

namespace {

// The seed a fresh run starts from, so an untouched generator is still reproducible.
constexpr int32_t DefaultSeed = 0;

} // namespace

GlobalRandom::GlobalRandom() { InitState(DefaultSeed); }

void GlobalRandom::InitState(int32_t seed) {
    _state.s0 = static_cast<uint32_t>(seed);
    _state.s1 = _state.s0 * 1812433253u + 1u;
    _state.s2 = _state.s1 * 1812433253u + 1u;
    _state.s3 = _state.s2 * 1812433253u + 1u;
}

uint32_t GlobalRandom::NextUInt() {
    const uint32_t t = _state.s0 ^ (_state.s0 << 11);
    _state.s0 = _state.s1;
    _state.s1 = _state.s2;
    _state.s2 = _state.s3;
    _state.s3 = _state.s3 ^ (_state.s3 >> 19) ^ t ^ (t >> 8);
    return _state.s3;
}

float GlobalRandom::Value() {
    // 23 bits over 2^23 - 1 reach both 0 and 1 exactly.
    return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f;
}

int32_t GlobalRandom::Range(int32_t min, int32_t max) {
    if (min == max) return min;
    // The span is taken in unsigned arithmetic so the full int range does not overflow.
    if (min < max) {
        const uint32_t span = static_cast<uint32_t>(max) - static_cast<uint32_t>(min);
        return static_cast<int32_t>(static_cast<uint32_t>(min) + NextUInt() % span);
    }
    const uint32_t span = static_cast<uint32_t>(min) - static_cast<uint32_t>(max);
    return static_cast<int32_t>(static_cast<uint32_t>(min) - NextUInt() % span);
}

float GlobalRandom::Range(float min, float max) {
    const float t = Value();
    return (1.0f - t) * min + t * max;
}

namespace {

GlobalRandom& Storage() {
    static GlobalRandom instance;
    return instance;
}

} // namespace

GlobalRandom& GlobalRng() { return Storage(); }

void ResetGlobalRng() { Storage() = GlobalRandom(); }

} // namespace engine
