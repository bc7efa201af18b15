/*
 * Generates the placement setters and adders from one macro. Each property has a getter and a
 * setter overload of the same name in the unnamed namespace, and the macro's forms go through
 * these: the one-axis setters and the adders read the whole vector, change it and write it back.
 * The uniform scale and the two child clean-ups are written by hand and use the transform
 * directly.
 */
#include "foundation/TransformExtensions.h"

namespace Korvane {

using engine::Transform;
using engine::Vector3;

namespace {

// Reader and writer share a name and differ by parameters, so the macro needs a single token:
// Property(t) reads and Property(t, v) writes. A new property needs such a pair here before it can
// be expanded below.
Vector3 Position(const Transform* t) { return t->position(); }
void Position(Transform* t, Vector3 v) { t->SetPosition(v); }
Vector3 LocalPosition(const Transform* t) { return t->localPosition(); }
void LocalPosition(Transform* t, Vector3 v) { t->SetLocalPosition(v); }
Vector3 LocalScale(const Transform* t) { return t->localScale(); }
void LocalScale(Transform* t, Vector3 v) { t->SetLocalScale(v); }
Vector3 EulerAngles(const Transform* t) { return t->eulerAngles(); }
void EulerAngles(Transform* t, Vector3 v) { t->SetEulerAngles(v); }
Vector3 LocalEulerAngles(const Transform* t) { return t->localEulerAngles(); }
void LocalEulerAngles(Transform* t, Vector3 v) { t->SetLocalEulerAngles(v); }

} // namespace

// The eight forms of one property, over its getter and setter above.
#define KORVANE_TRANSFORM_FORMS(Property)                                                       \
    void TransformExtensions::Set##Property(Transform* t, float x, float y, float z) {          \
        Property(t, Vector3{x, y, z});                                                          \
    }                                                                                           \
    void TransformExtensions::Set##Property##X(Transform* t, float x) {                         \
        Vector3 v = Property(t);                                                                \
        v.x = x;                                                                                \
        Property(t, v);                                                                         \
    }                                                                                           \
    void TransformExtensions::Set##Property##Y(Transform* t, float y) {                         \
        Vector3 v = Property(t);                                                                \
        v.y = y;                                                                                \
        Property(t, v);                                                                         \
    }                                                                                           \
    void TransformExtensions::Set##Property##Z(Transform* t, float z) {                         \
        Vector3 v = Property(t);                                                                \
        v.z = z;                                                                                \
        Property(t, v);                                                                         \
    }                                                                                           \
    void TransformExtensions::Add##Property(Transform* t, float x, float y, float z) {          \
        const Vector3 v = Property(t);                                                          \
        Property(t, Vector3{v.x + x, v.y + y, v.z + z});                                        \
    }                                                                                           \
    void TransformExtensions::Add##Property##X(Transform* t, float x) { Add##Property(t, x, 0, 0); } \
    void TransformExtensions::Add##Property##Y(Transform* t, float y) { Add##Property(t, 0, y, 0); } \
    void TransformExtensions::Add##Property##Z(Transform* t, float z) { Add##Property(t, 0, 0, z); }

// For a transform at (1, 5, 0), AddPositionX(t, 2) calls AddPosition(t, 2, 0, 0), which writes (3,
// 5, 0), while SetPositionX(t, 2) writes (2, 5, 0).
KORVANE_TRANSFORM_FORMS(Position)
KORVANE_TRANSFORM_FORMS(LocalPosition)
KORVANE_TRANSFORM_FORMS(LocalScale)
KORVANE_TRANSFORM_FORMS(EulerAngles)
KORVANE_TRANSFORM_FORMS(LocalEulerAngles)

#undef KORVANE_TRANSFORM_FORMS

void TransformExtensions::SetLocalScale(Transform* t, float scale) { t->SetLocalScale(Vector3{scale, scale, scale}); }

// The index can walk forward because destruction is deferred: the children keep their places while
// the loop runs.
void TransformExtensions::DestroyChildren(Transform* t) {
    const int count = t->childCount();
    for (int i = 0; i < count; ++i) engine::Destroy(t->GetChild(i)->gameObject());
}

void TransformExtensions::DestroyChildrenImmidiately(Transform* t) {
    const int count = t->childCount();
    // Takes child 0 on each pass, since destroying at once moves the next child into that place.
    // With three children, going by i would destroy the first, then the third, then ask for index
    // 2 when one child is left. The starting count bounds the passes even if children are added
    // meanwhile, and the live count ends the loop early if none remain.
    for (int i = 0; i < count && t->childCount() > 0; ++i) engine::DestroyImmediate(t->GetChild(0)->gameObject());
}

} // namespace Korvane
