#pragma once

#include <cstdint>
#include <string>

#include "data/save/values/SaveValue.h"

namespace Korvane::Scripts::SaveData::SaveValue {

// A 32-bit integer bounded on every set: above a positive maximum it becomes the maximum (a
// maximum of 0 or below means no upper bound), and at or below the minimum it becomes the
// minimum. The minimum is applied last, so it wins over a lower maximum.
class SaveValueInteger : public SaveValue<int32_t> {
public:
    // Note the order: the maximum comes before the minimum.
    SaveValueInteger(std::string key, int32_t defaultValue, int32_t max, int32_t min)
        : SaveValue<int32_t>(std::move(key), defaultValue), _min(min), _max(max) {}

    void Set(int32_t value) override;
    // The sum or difference wraps around in 32 bits, then the bounds apply to it.
    void Add(int32_t amount);
    void Subtract(int32_t amount);

    int32_t Min() const { return _min; }
    int32_t Max() const { return _max; }

private:
    int32_t _min;
    int32_t _max;
};

} // namespace Korvane::Scripts::SaveData::SaveValue
