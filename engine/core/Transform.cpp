/*
 * Derives world placement from local values by walking up the parent chain on each call, with
 * nothing cached. The hierarchy itself belongs to GameObject: parent, child and sibling calls are
 * forwarded there. World setters convert their argument into the parent's space and store only
 * local values.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

namespace engine {

Affine2D Transform::localToWorldMatrix() const {
  Affine2D m = Affine2D::TRS(_localPosition, _localEuler.z, _localScale);
  // Each ancestor multiplies on the left, so a point passes through the nearest parent first and
  // the root last.
  for (Transform* p = parent(); p; p = p->parent())
    m = Affine2D::TRS(p->_localPosition, p->_localEuler.z, p->_localScale) * m;
  return m;
}

Vector3 Transform::position() const {
  Transform* p = parent();
  return p ? p->localToWorldMatrix().MultiplyPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(Vector3 world) {
  Transform* p = parent();
  // Going through the virtual SetLocalPosition lets a subclass override see world moves as well.
  SetLocalPosition(p ? p->worldToLocalMatrix().MultiplyPoint(world) : world);
}

Vector3 Transform::eulerAngles() const {
  Vector3 e = _localEuler;
  // Angles add up along the chain and are not wrapped: 350 under a parent at 20 reads as 370.
  for (Transform* p = parent(); p; p = p->parent()) e = e + p->_localEuler;
  return e;
}

void Transform::SetEulerAngles(Vector3 world) {
  Transform* p = parent();
  _localEuler = p ? world - p->eulerAngles() : world;
}

Vector3 Transform::lossyScale() const {
  Vector3 s = _localScale;
  // Scales multiply per component, and rotation between levels is ignored.
  for (Transform* p = parent(); p; p = p->parent()) s = Vector3::Scale(s, p->_localScale);
  return s;
}

Transform* Transform::parent() const {
  GameObject* go = gameObject();
  return go && go->parent() ? go->parent()->transform() : nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (GameObject* go = gameObject()) go->SetParent(newParent ? newParent->gameObject() : nullptr, worldPositionStays);
}

int Transform::childCount() const { return gameObject() ? gameObject()->childCount() : 0; }

Transform* Transform::GetChild(int index) const { return gameObject()->GetChild(index)->transform(); }

int Transform::GetSiblingIndex() const { return gameObject() ? gameObject()->GetSiblingIndex() : 0; }

void Transform::SetSiblingIndex(int index) {
  if (gameObject()) gameObject()->SetSiblingIndex(index);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

Transform* Transform::Find(std::string_view path) const {
  const GameObject* cur = gameObject();
  // "a/b" first looks for "a" among the children, then for "b" below it. The first child with a
  // matching name wins and there is no backtracking, so a second "a" is never tried.
  while (cur && !path.empty()) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (auto& ch : cur->children())
      if (ch->name() == part) {
        next = ch.get();
        break;
      }
    cur = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  // An empty path leaves cur at the starting object, which counts as not found.
  return cur && cur != gameObject() ? cur->transform() : nullptr;
}

bool Transform::IsChildOf(const Transform* other) const {
  // The walk starts at this, so a Transform counts as a child of itself.
  for (const Transform* t = this; t; t = t->parent())
    if (t == other) return true;
  return false;
}

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parent()) t = t->parent();
  return const_cast<Transform*>(t);
}

}  // namespace engine
