#pragma once

#include "engine/core/Engine.h"
#include "engine/device/Reachability.h"

namespace engine {

// A desktop cannot tell carrier data from a local network, so the state is a setting: the front
// end (or a test) sets it, the game reads it.
class NetworkReachability : public EngineService {
public:
    engine::Reachability Current() const { return _current; }
    void Set(engine::Reachability value) { _current = value; }
    bool IsReachable() const { return _current != engine::Reachability::NotReachable; }

private:
    engine::Reachability _current = engine::Reachability::ViaLocalArea;
};

} // namespace engine
