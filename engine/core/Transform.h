#pragma once
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Placement in the plane (with z kept for ordering). Rotation is the z Euler angle; x and y angles
// are stored and read back but do not affect the 2D placement.
class Transform : public Component {
 public:
  Transform() = default;
  // A copy is a plain Transform until a RectTransform's own constructor says otherwise.
  Transform(const Transform& o)
      : Component(o), _localPosition(o._localPosition), _localScale(o._localScale), _localEuler(o._localEuler) {}

  Vector3 localPosition() const { return _localPosition; }
  virtual void SetLocalPosition(Vector3 p) { _localPosition = p; }
  Vector3 localScale() const { return _localScale; }
  void SetLocalScale(Vector3 s) { _localScale = s; }
  Vector3 localEulerAngles() const { return _localEuler; }
  void SetLocalEulerAngles(Vector3 e) { _localEuler = e; }

  Vector3 position() const;
  void SetPosition(Vector3 world);
  Vector3 eulerAngles() const;
  void SetEulerAngles(Vector3 world);
  Vector3 lossyScale() const;

  Affine2D localToWorldMatrix() const;
  Affine2D worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }
  Vector3 TransformPoint(Vector3 local) const { return localToWorldMatrix().MultiplyPoint(local); }
  Vector3 InverseTransformPoint(Vector3 world) const { return worldToLocalMatrix().MultiplyPoint(world); }
  void Translate(Vector3 delta) { SetPosition(position() + delta); }

  Transform* parent() const;
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const;
  Transform* GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // A child by name, or a path "a/b/c" of names.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform* other) const;
  Transform* root() const;

 protected:
  // Called right after the object moved under a new parent, before any world placement is restored.
  virtual void OnTransformParentChanged() {}
  // Lets a RectTransform take over from the plain Transform it replaces.
  void CopyPlacementFrom(const Transform& other) {
    _localPosition = other._localPosition;
    _localScale = other._localScale;
    _localEuler = other._localEuler;
  }
  friend class GameObject;

 private:
  friend class RectTransform;

  Vector3 _localPosition{};
  Vector3 _localScale{1, 1, 1};
  Vector3 _localEuler{};
  // Set by RectTransform: the canvas pass asks every object it visits, and a cast costs more.
  bool _isRect = false;
};

}  // namespace engine
