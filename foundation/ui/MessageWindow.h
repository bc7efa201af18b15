#pragma once

#include <string_view>

#include "engine/core/Transform.h"
#include "foundation/ui/DialogWindow.h"

namespace Korvane::Scripts::UI {

// The modal dialog on a canvas of its own, above the screens and below the fade. The caller
// awaits the button that ended it; the dialog then drops away and is destroyed while the caller
// goes on. A tap on the dim does nothing.
class MessageWindow : public DialogWindow<MessageWindow> {
public:
    static constexpr std::string_view AssetPath = "Prefabs/MessageWindow.prefab";

    MessageWindow() = default;
    MessageWindow(const MessageWindow&) = default;

    // Created, not open: under `parent`, else under the first root object of the active scene,
    // its canvas shown by the main camera. Throws engine::AssetError without the template.
    static MessageWindow* Create(engine::Transform* parent = nullptr);
};

} // namespace Korvane::Scripts::UI
