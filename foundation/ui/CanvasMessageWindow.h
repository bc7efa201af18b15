#pragma once

#include <string_view>

#include "engine/core/Transform.h"
#include "foundation/ui/DialogWindow.h"

namespace Korvane::Scripts::UI {

// The modal dialog inside a canvas the caller already has; otherwise as MessageWindow.
class CanvasMessageWindow : public DialogWindow<CanvasMessageWindow> {
public:
    static constexpr std::string_view AssetPath = "Prefabs/CanvasMessageWindow.prefab";

    CanvasMessageWindow() = default;
    CanvasMessageWindow(const CanvasMessageWindow&) = default;

    // Created, not open, under `parent`. Throws engine::AssetError without the template.
    static CanvasMessageWindow* Create(engine::Transform* parent);
};

} // namespace Korvane::Scripts::UI
