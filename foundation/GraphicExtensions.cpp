/*
 * Writes colours to UI graphics. The single-channel setters read the whole colour, change one
 * channel and write it back, so the other three keep their values; nothing is clamped here, and
 * the graphic must not be null.
 */
#include "foundation/GraphicExtensions.h"

namespace Korvane {

using engine::Color;
using engine::Graphic;

void GraphicExtensions::SetColor(Graphic* g, float r, float gr, float b, float a) { g->SetColor(Color{r, gr, b, a}); }

void GraphicExtensions::SetRed(Graphic* g, float r) {
    Color c = g->color();
    c.r = r;
    g->SetColor(c);
}

void GraphicExtensions::SetGreen(Graphic* g, float gr) {
    Color c = g->color();
    c.g = gr;
    g->SetColor(c);
}

void GraphicExtensions::SetBlue(Graphic* g, float b) {
    Color c = g->color();
    c.b = b;
    g->SetColor(c);
}

void GraphicExtensions::SetAlpha(Graphic* g, float a) {
    Color c = g->color();
    c.a = a;
    g->SetColor(c);
}

} // namespace Korvane
