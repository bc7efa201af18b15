#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawCommand.h"
#include "engine/render/DrawVertex.h"

namespace engine {

// A frame's drawing, back to front: what DrawListBuilder makes and a front end draws. The list
// covers a width x height pixel screen; clearColor fills it first (the bars outside a camera's
// viewport), then the commands follow in order.
struct DrawList {
  int width = 0;
  int height = 0;
  Color clearColor = Color::black();
  std::vector<DrawCommand> commands;
  std::vector<DrawVertex> vertices;

  // Empties the list, keeping its storage.
  void Clear() {
    commands.clear();
    vertices.clear();
  }
};

}  // namespace engine
