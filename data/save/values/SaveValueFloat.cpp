/*
 * Clamps a float on each set.
 */
#include "data/save/values/SaveValueFloat.h"

namespace Korvane::Scripts::SaveData::SaveValue {

void SaveValueFloat::Set(float value) {
    if (_max > 0 && value > _max) value = _max;
    // Negated rather than written as value <= _min, which a NaN would slip past.
    if (!(value > _min)) value = _min;
    SaveValue<float>::Set(value);
}

void SaveValueFloat::Add(float amount) { Set(Value() + amount); }

void SaveValueFloat::Sub(float amount) { Set(Value() - amount); }

} // namespace Korvane::Scripts::SaveData::SaveValue
