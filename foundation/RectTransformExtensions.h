#pragma once

#include "engine/ui/RectTransform.h"

namespace Korvane {

// One-coordinate setters and adders for a rectangle's anchored position and upper-right anchor.
class RectTransformExtensions {
public:
    RectTransformExtensions() = delete;

    static void SetAnchorPosition(engine::RectTransform* rt, float x, float y);
    static void SetAnchorPositionX(engine::RectTransform* rt, float x);
    static void SetAnchorPositionY(engine::RectTransform* rt, float y);
    static void SetAnchorMaxX(engine::RectTransform* rt, float x);
    static void SetAnchorMaxY(engine::RectTransform* rt, float y);
    // The third coordinate is ignored.
    static void AddAnchorPosition(engine::RectTransform* rt, float x, float y, float z);
    static void AddAnchorPositionX(engine::RectTransform* rt, float x);
    static void AddAnchorPositionY(engine::RectTransform* rt, float y);
};

} // namespace Korvane
