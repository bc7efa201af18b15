#pragma once

#include <functional>

#include "engine/core/Engine.h"

namespace engine {

// Runs a function in one phase of every frame of the engine current at construction, until
// destroyed. With no engine running it does nothing, and the owner steps itself. Keep it inside
// something the engine outlives (a service).
class FrameHookRegistration {
public:
    FrameHookRegistration() = default;
    FrameHookRegistration(FramePhase phase, std::function<void()> fn)
    {
        _engine = Engine::TryCurrent();
        if (_engine)
            _id = _engine->AddPhaseHook(phase, std::move(fn));
    }
    FrameHookRegistration(const FrameHookRegistration&) = delete;
    FrameHookRegistration& operator=(const FrameHookRegistration&) = delete;
    ~FrameHookRegistration()
    {
        if (_engine)
            _engine->RemovePhaseHook(_id);
    }

private:
    Engine* _engine = nullptr;
    int _id = 0;
};

} // namespace engine
