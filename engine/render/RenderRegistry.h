#pragma once
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

class Camera;
class Renderer;

// The enabled cameras and world renderers of the current run, so drawing never walks the whole
// scene graph looking for them.
class RenderRegistry : public EngineService {
 public:
  static RenderRegistry& Current() { return Engine::Current().Service<RenderRegistry>(); }

  // Cameras in the order they were enabled.
  const std::vector<Camera*>& cameras() const { return _cameras; }
  // Enabled renderers in no particular order.
  const std::vector<Renderer*>& renderers() const { return _renderers; }

  void Add(Camera* c);
  void Remove(Camera* c);
  void Add(Renderer* r, int& slot);
  void Remove(Renderer* r, int& slot);

 private:
  std::vector<Camera*> _cameras;
  std::vector<Renderer*> _renderers;
};

}  // namespace engine
