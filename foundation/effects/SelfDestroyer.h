#pragma once

#include "engine/core/GameObject.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Utility {

// Removes its object as soon as it is created, when set to: for parts that only help in a template.
class SelfDestroyer : public CustomMonoBehaviour {
public:
    void SetDestroyOnAwake(bool on) { _destroyOnAwake = on; }

protected:
    void Awake() override {
        if (_destroyOnAwake) engine::Destroy(gameObject());
    }

private:
    bool _destroyOnAwake = false;
};

} // namespace Korvane::Scripts::Utility
