#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "data/save/ISaveValue.h"
#include "data/save/values/SaveValueContainer.h"
#include "data/save/values/SaveValueText.h"
#include "engine/core/TimeSpan.h"
#include "engine/rx/Observable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Unit.h"

namespace Korvane::Scripts::SaveData::SaveValue {

// A typed value with a fixed key and default, observable by screens. Setting goes through the
// virtual Set (where bounded values clamp); resetting and loading store directly and never clamp.
// Subscribers hear of a value only when it really changes.
template <class T>
class SaveValue : public ISaveValue {
public:
    SaveValue(std::string key, T defaultValue)
        : _key(std::move(key)), _defaultValue(defaultValue), _valueProperty(std::move(defaultValue)) {}
    SaveValue(const SaveValue&) = delete;
    SaveValue& operator=(const SaveValue&) = delete;
    ~SaveValue() override = default;

    const T& Value() const { return _valueProperty.Value(); }
    void Value(T value) { Set(std::move(value)); }
    const T& DefaultValue() const { return _defaultValue; }
    const std::string& Key() const { return _key; }
    operator const T&() const { return Value(); }

    // The current value at subscription, then each change.
    engine::Observable<T> ValueAsObservable() const { return _valueProperty.AsObservable(); }
    engine::Observable<engine::Unit> OnUpdatedAsObservable() const override {
        return ValueAsObservable().Select([](const T&) { return engine::Unit{}; });
    }
    engine::Disposable WatchUpdates(std::function<void()> onUpdated) const override {
        // The property never completes or fails, so only values need handling.
        return _valueProperty.SubscribeRaw(engine::Observer<T>{
            [onUpdated = std::move(onUpdated), replayed = false](const T&) mutable {
                if (replayed) onUpdated();
                replayed = true;
            },
            {}, {}});
    }

    virtual void Set(T value) { Store(std::move(value)); }
    void Initialize() override { Store(_defaultValue); }
    // A key the container lacks, or holds with another kind, gives the default. A duration is
    // kept as its 64-bit tick count.
    void ImportFrom(const SaveValueContainer& container) override {
        if constexpr (std::is_same_v<T, engine::TimeSpan>) {
            Store(engine::TimeSpan::FromTicks(container.GetValue<int64_t>(_key, _defaultValue.Ticks())));
        } else {
            Store(container.GetValue<T>(_key, _defaultValue));
        }
    }
    void ExportTo(SaveValueContainer& container) const override {
        if constexpr (std::is_same_v<T, engine::TimeSpan>) {
            container.Add(_key, Value().Ticks());
        } else {
            container.Add(_key, Value());
        }
    }

    virtual std::string ToString() const { return SaveValueText(Value()); }

protected:
    // Into the property as it is: no clamp, and no notice when nothing changes.
    void Store(T value) {
        if (SameValue(Value(), value)) return;
        _valueProperty.SetValue(std::move(value));
    }

private:
    // Equality as the stored values compare: a NaN float equals another NaN.
    static bool SameValue(const T& a, const T& b) {
        if constexpr (std::is_floating_point_v<T>) {
            return a == b || (std::isnan(a) && std::isnan(b));
        } else {
            return a == b;
        }
    }

    std::string _key;
    T _defaultValue;
    engine::ReactiveProperty<T> _valueProperty;
};

} // namespace Korvane::Scripts::SaveData::SaveValue
