#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/rx/ObjectPool.h"

namespace Korvane::Scripts::Scenes::Store {

// A pool whose new objects are copies of one template under one parent.
template <class T>
class CopyPool : public engine::ObjectPool<T> {
public:
    CopyPool(const T* original, engine::Transform* parent) : _original(original), _parent(parent) {}

protected:
    T* CreateInstance() override {
        return _original ? engine::GameObject::Instantiate(*_original, _parent.get(), false) : nullptr;
    }

private:
    const T* _original;
    engine::Ref<engine::Transform> _parent;
};

} // namespace Korvane::Scripts::Scenes::Store
