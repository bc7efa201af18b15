#pragma once

#include <string>

#include "data/save/values/SaveValue.h"

namespace Korvane::Scripts::SaveData::SaveValue {

// A 32-bit float bounded on every set by the integer rule; a NaN becomes the minimum.
class SaveValueFloat : public SaveValue<float> {
public:
    // Note the order: the maximum comes before the minimum.
    SaveValueFloat(std::string key, float defaultValue, float max, float min)
        : SaveValue<float>(std::move(key), defaultValue), _min(min), _max(max) {}

    void Set(float value) override;
    void Add(float amount);
    void Sub(float amount);

    float Min() const { return _min; }
    float Max() const { return _max; }

private:
    float _min;
    float _max;
};

} // namespace Korvane::Scripts::SaveData::SaveValue
