#pragma once

#include "engine/core/Transform.h"
#include "foundation/ui/DotMessageBalloon.h"

namespace Korvane::Scripts::UI {

// The UI kit's templates and their layout on the 720 x 1280 frame: "Prefabs/MessageWindow.prefab"
// (own canvas above the screens, below the fade), "Prefabs/CanvasMessageWindow.prefab" (the same
// inside the caller's canvas), "Prefabs/InstantMessage.prefab" (own canvas, plate and label), and
// the speech balloon part characters carry.
class UiKitTemplates {
public:
    UiKitTemplates() = delete;

    // Sorting orders on the PopUp layer: notices above dialogs.
    static constexpr int DialogSortingOrder = 100;
    static constexpr int InstantMessageSortingOrder = 200;

    // Registers the three templates for every run.
    static void Register();

    // The balloon part under `parent`: a small world-space canvas with the balloon picture and its
    // label, hidden, centred `height` units above the parent's origin.
    static Scenes::Common::DotMessageBalloon* BuildDotMessageBalloon(engine::Transform* parent, float height = 110);
};

} // namespace Korvane::Scripts::UI
