/*
 * Offers static helpers that edit a transform's placement, plus helpers over its children. The
 * placement ones come in matching groups: Set replaces, Add offsets the current value, and an X, Y
 * or Z suffix limits either to one axis and keeps the other two. They act on the transform passed
 * in and keep no state of their own; that transform must not be null.
 */
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Korvane {

// One-coordinate setters and adders for a transform's placement, and child clean-up.
class TransformExtensions {
public:
    TransformExtensions() = delete;

    // Replaces all three coordinates without reading the old ones, unlike the one-axis forms,
    // which read the vector first.
    static void SetPosition(engine::Transform* t, float x, float y, float z);
    static void SetPositionX(engine::Transform* t, float x);
    static void SetPositionY(engine::Transform* t, float y);
    static void SetPositionZ(engine::Transform* t, float z);
    // An offset from the present value, so repeated calls add up: AddPositionY(t, 1) called twice
    // raises y by 2.
    static void AddPosition(engine::Transform* t, float x, float y, float z);
    static void AddPositionX(engine::Transform* t, float x);
    static void AddPositionY(engine::Transform* t, float y);
    static void AddPositionZ(engine::Transform* t, float z);

    static void SetLocalPosition(engine::Transform* t, float x, float y, float z);
    static void SetLocalPositionX(engine::Transform* t, float x);
    static void SetLocalPositionY(engine::Transform* t, float y);
    static void SetLocalPositionZ(engine::Transform* t, float z);
    static void AddLocalPosition(engine::Transform* t, float x, float y, float z);
    static void AddLocalPositionX(engine::Transform* t, float x);
    static void AddLocalPositionY(engine::Transform* t, float y);
    static void AddLocalPositionZ(engine::Transform* t, float z);

    static void SetLocalScale(engine::Transform* t, float x, float y, float z);
    static void SetLocalScaleX(engine::Transform* t, float x);
    static void SetLocalScaleY(engine::Transform* t, float y);
    static void SetLocalScaleZ(engine::Transform* t, float z);
    // Adds to the scale and does not multiply it: 0.5 added to an x scale of 2 gives 2.5, not 3.
    static void AddLocalScale(engine::Transform* t, float x, float y, float z);
    static void AddLocalScaleX(engine::Transform* t, float x);
    static void AddLocalScaleY(engine::Transform* t, float y);
    static void AddLocalScaleZ(engine::Transform* t, float z);
    // The same scale on all three axes.
    static void SetLocalScale(engine::Transform* t, float scale);

    static void SetEulerAngles(engine::Transform* t, float x, float y, float z);
    // The other two angles are written back just as the transform's eulerAngles() reports them at
    // the time of the call.
    static void SetEulerAnglesX(engine::Transform* t, float x);
    static void SetEulerAnglesY(engine::Transform* t, float y);
    static void SetEulerAnglesZ(engine::Transform* t, float z);
    static void AddEulerAngles(engine::Transform* t, float x, float y, float z);
    static void AddEulerAnglesX(engine::Transform* t, float x);
    static void AddEulerAnglesY(engine::Transform* t, float y);
    static void AddEulerAnglesZ(engine::Transform* t, float z);

    static void SetLocalEulerAngles(engine::Transform* t, float x, float y, float z);
    static void SetLocalEulerAnglesX(engine::Transform* t, float x);
    static void SetLocalEulerAnglesY(engine::Transform* t, float y);
    static void SetLocalEulerAnglesZ(engine::Transform* t, float z);
    static void AddLocalEulerAngles(engine::Transform* t, float x, float y, float z);
    static void AddLocalEulerAnglesX(engine::Transform* t, float x);
    static void AddLocalEulerAnglesY(engine::Transform* t, float y);
    static void AddLocalEulerAnglesZ(engine::Transform* t, float z);

    // Destroys every direct child at the end of the frame; until then they still count.
    static void DestroyChildren(engine::Transform* t);
    // Destroys the children now.
    static void DestroyChildrenImmidiately(engine::Transform* t);

    // Every T in the subtree except those on the transform's own object.
    template <class T>
    static std::vector<T*> GetComponentsInChildrenWithoutSelf(const engine::Transform* t, bool includeInactive) {
        // The engine's search also covers the transform's own object, so the result is filtered by
        // owning object. A component is dropped for where it sits: with two T on the transform's
        // object and one on a child, only the child's is returned. The pointers are borrowed, and
        // the list is empty when nothing matches.
        std::vector<T*> out;
        const engine::GameObject* self = t->gameObject();
        for (T* c : self->GetComponentsInChildren<T>(includeInactive)) {
            if (c->gameObject() != self) out.push_back(c);
        }
        return out;
    }
};

} // namespace Korvane
