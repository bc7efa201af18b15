/*
 * Keeps the lists that drawing walks. Cameras are found by search, while a renderer stores its own
 * index, so its removal needs no search.
 */
#include "engine/render/RenderRegistry.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine {

void RenderRegistry::Add(Camera* c) {
  if (std::find(_cameras.begin(), _cameras.end(), c) == _cameras.end()) _cameras.push_back(c);
}

void RenderRegistry::Remove(Camera* c) { std::erase(_cameras, c); }

void RenderRegistry::Add(Renderer* r, int& slot) {
  if (slot >= 0) return;
  slot = static_cast<int>(_renderers.size());
  _renderers.push_back(r);
}

void RenderRegistry::Remove(Renderer* r, int& slot) {
  if (slot < 0 || static_cast<size_t>(slot) >= _renderers.size() || _renderers[static_cast<size_t>(slot)] != r) {
    slot = -1;
    return;
  }
  Renderer* last = _renderers.back();
  _renderers[static_cast<size_t>(slot)] = last;
  // Removing slot 0 of three moves the renderer from slot 2 there. When r is itself last, the
  // reset below must come after this write.
  last->_registrySlot = slot;
  _renderers.pop_back();
  slot = -1;
}

}  // namespace engine
