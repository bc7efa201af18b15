/*
 * Bounds an integer on each set.
 */
#include "data/save/values/SaveValueInteger.h"

#include "engine/core/CsMath.h"

namespace Korvane::Scripts::SaveData::SaveValue {

void SaveValueInteger::Set(int32_t value) {
    if (_max > 0 && value > _max) value = _max;
    if (!(value > _min)) value = _min;
    SaveValue<int32_t>::Set(value);
}

// With bounds 0 to 100, 2147483647 plus 1 wraps to -2147483648 and so ends at 0, not 100.
void SaveValueInteger::Add(int32_t amount) { Set(engine::CsMath::WrapAdd(Value(), amount)); }

void SaveValueInteger::Subtract(int32_t amount) { Set(engine::CsMath::WrapSub(Value(), amount)); }

} // namespace Korvane::Scripts::SaveData::SaveValue
