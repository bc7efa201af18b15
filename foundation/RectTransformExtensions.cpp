/*
 * Changes single coordinates of a rectangle by reading the whole vector, replacing one part and
 * writing it back, because the setters take both coordinates together. The adders for one axis go
 * through AddAnchorPosition with 0 for the other. No method checks rt, so it must not be null.
 */
#include "foundation/RectTransformExtensions.h"

namespace Korvane {

using engine::RectTransform;
using engine::Vector2;

void RectTransformExtensions::SetAnchorPosition(RectTransform* rt, float x, float y) {
    rt->SetAnchoredPosition(Vector2{x, y});
}

void RectTransformExtensions::SetAnchorPositionX(RectTransform* rt, float x) {
    Vector2 p = rt->anchoredPosition();
    p.x = x;
    rt->SetAnchoredPosition(p);
}

void RectTransformExtensions::SetAnchorPositionY(RectTransform* rt, float y) {
    Vector2 p = rt->anchoredPosition();
    p.y = y;
    rt->SetAnchoredPosition(p);
}

void RectTransformExtensions::SetAnchorMaxX(RectTransform* rt, float x) {
    Vector2 a = rt->anchorMax();
    a.x = x;
    rt->SetAnchorMax(a);
}

void RectTransformExtensions::SetAnchorMaxY(RectTransform* rt, float y) {
    Vector2 a = rt->anchorMax();
    a.y = y;
    rt->SetAnchorMax(a);
}

// The sum starts from the position at the time of the call, so repeated calls accumulate.
void RectTransformExtensions::AddAnchorPosition(RectTransform* rt, float x, float y, float /*z*/) {
    const Vector2 p = rt->anchoredPosition();
    rt->SetAnchoredPosition(Vector2{p.x + x, p.y + y});
}

void RectTransformExtensions::AddAnchorPositionX(RectTransform* rt, float x) { AddAnchorPosition(rt, x, 0, 0); }

void RectTransformExtensions::AddAnchorPositionY(RectTransform* rt, float y) { AddAnchorPosition(rt, 0, y, 0); }

} // namespace Korvane
