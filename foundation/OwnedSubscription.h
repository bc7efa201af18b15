#pragma once

#include <utility>

#include "engine/rx/Disposable.h"

namespace Korvane {

// A subscription a component keeps to end it early. A template copy starts without one: the copy
// makes its own when it runs.
class OwnedSubscription {
public:
    OwnedSubscription() = default;
    OwnedSubscription(const OwnedSubscription&) {}
    OwnedSubscription& operator=(const OwnedSubscription&) { return *this; }

    void Reset(engine::Disposable d) {
        _d.Dispose();
        _d = std::move(d);
    }
    void Dispose() { _d.Dispose(); }
    bool IsActive() const { return !_d.IsDisposed(); }

private:
    engine::Disposable _d;
};

} // namespace Korvane
