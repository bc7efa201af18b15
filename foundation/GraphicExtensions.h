#pragma once

#include "engine/ui/Graphic.h"

namespace Korvane {

// Colour channel setters for UI graphics; channels run 0 to 1.
class GraphicExtensions {
public:
    GraphicExtensions() = delete;

    static void SetColor(engine::Graphic* g, float r, float gr, float b, float a);
    static void SetRed(engine::Graphic* g, float r);
    static void SetGreen(engine::Graphic* g, float gr);
    static void SetBlue(engine::Graphic* g, float b);
    static void SetAlpha(engine::Graphic* g, float a);
};

} // namespace Korvane
