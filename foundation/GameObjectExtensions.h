#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Korvane {

// Shortcuts on scene objects: activation, the rectangle transform, cloning a template.
class GameObjectExtensions {
public:
    GameObjectExtensions() = delete;

    // Null when the object has no rectangle transform.
    static engine::RectTransform* GetRectTransform(const engine::GameObject* go);
    static void Activate(engine::GameObject* go);
    static void Deactivate(engine::GameObject* go);

    // Clones the template component's whole object under `parent` (the active scene when null)
    // and returns the clone's counterpart of the component.
    template <class T>
    static T* InstantiateSelf(const T& original, engine::Transform* parent, bool worldPositionStays) {
        return engine::Instantiate(original, parent, worldPositionStays);
    }

    // Every T in the subtree except those on the object itself.
    template <class T>
    static std::vector<T*> GetComponentsInChildrenWithoutSelf(const engine::GameObject* go, bool includeInactive) {
        std::vector<T*> out;
        for (T* c : go->GetComponentsInChildren<T>(includeInactive)) {
            if (c->gameObject() != go) out.push_back(c);
        }
        return out;
    }
};

} // namespace Korvane
