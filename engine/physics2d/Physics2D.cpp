/*
 * Forwards point queries to the current engine's trigger system; with no engine or no such service
 * the result is an empty list or null.
 */
#include "engine/physics2d/Physics2D.h"

#include "engine/physics2d/TriggerSystem.h"

namespace engine {

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point) {
  Engine* e = Engine::TryCurrent();
  auto* s = e ? e->TryService<TriggerSystem>() : nullptr;
  return s ? s->OverlapPointAll(point) : std::vector<Collider2D*>{};
}

Collider2D* Physics2D::OverlapPoint(Vector2 point) {
  auto all = OverlapPointAll(point);
  return all.empty() ? nullptr : all.front();
}

}  // namespace engine
