#pragma once

#include <functional>

#include "data/save/values/SaveValueContainer.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Unit.h"

namespace Korvane::Scripts::SaveData {

// A save value as its record and the bundle see it, whatever its type.
class ISaveValue {
public:
    virtual ~ISaveValue() = default;

    // One notice at subscription (the current value), then one per change.
    virtual engine::Observable<engine::Unit> OnUpdatedAsObservable() const = 0;
    // Calls onUpdated on each later change, as OnUpdatedAsObservable with its first notice
    // skipped does, at a fraction of the cost: a record watches every one of its values.
    virtual engine::Disposable WatchUpdates(std::function<void()> onUpdated) const = 0;
    virtual void ImportFrom(const SaveValue::SaveValueContainer& container) = 0;
    virtual void ExportTo(SaveValue::SaveValueContainer& container) const = 0;
    virtual void Initialize() = 0;
};

} // namespace Korvane::Scripts::SaveData
