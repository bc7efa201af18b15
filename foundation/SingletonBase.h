#pragma once

#include <memory>

#include "engine/core/Engine.h"

namespace Korvane {

// A lazily created single plain object. The instance belongs to the current engine, so every
// run (and every test, which makes its own engine) starts with a fresh one; without a running
// engine a process-wide instance stands in.
template <class T>
class SingletonBase {
public:
    static T& Instance() {
        auto& slot = Slot();
        if (!slot) slot = std::make_unique<T>();
        return *slot;
    }

    // Drops the instance and creates a new one.
    static void RecreateInstance() { Slot() = std::make_unique<T>(); }

    // Drops the instance; the next read of Instance() creates it anew.
    static void ResetInstance() { Slot().reset(); }

protected:
    SingletonBase() = default;
    ~SingletonBase() = default;

private:
    struct Holder : engine::EngineService {
        std::unique_ptr<T> instance;
    };

    static std::unique_ptr<T>& Slot() {
        if (engine::Engine* current = engine::Engine::TryCurrent()) return current->Service<Holder>().instance;
        static std::unique_ptr<T> withoutEngine;
        return withoutEngine;
    }
};

} // namespace Korvane
