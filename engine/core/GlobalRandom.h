#pragma once

#include <cstdint>

namespace engine {

// The runtime's global random generator: xorshift128 over four 32-bit words.
class GlobalRandom {
public:
    struct State {
        uint32_t s0 = 0;
        uint32_t s1 = 0;
        uint32_t s2 = 0;
        uint32_t s3 = 0;
        friend bool operator==(const State&, const State&) = default;
    };

    GlobalRandom();
    explicit GlobalRandom(int32_t seed) { InitState(seed); }

    void InitState(int32_t seed);
    State GetState() const { return _state; }
    void SetState(State state) { _state = state; }

    uint32_t NextUInt();
    // [0, 1], both ends reachable.
    float Value();
    // [min, max) for min < max; (max, min] for max < min; min when equal.
    int32_t Range(int32_t min, int32_t max);
    // Between min and max, both included, in either order.
    float Range(float min, float max);

private:
    State _state;
};

// The generator of the current run; tests start from ResetGlobalRng().
GlobalRandom& GlobalRng();
// Puts the current run's generator back to its fixed default seed.
void ResetGlobalRng();

} // namespace engine
