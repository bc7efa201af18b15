#pragma once

#include "engine/core/Transform.h"
#include "story/EventScreen.h"

namespace Korvane::Scripts::Scenes::Common::Event {

// The talk-event templates and their layout on the 720 x 1280 frame: "Prefabs/EventScreen.prefab"
// (the stage, on its own canvas above a scene's windows and tab bar, below the game's fade),
// "Prefabs/SelectionScreen.prefab", "Prefabs/TextInputWindow.prefab", and the page reader and the
// log window, which only the development scenes open: "Prefabs/StoryTextScreen.prefab" and
// "Prefabs/TalkEventLogWindow.prefab".
class StoryTemplates {
public:
    StoryTemplates() = delete;
    // Above the scenes' windows, below the dialogs of the UI kit.
    static constexpr int EventScreenSortingOrder = 90;
    static void Register();
    // A content scene's event screen under `parent`.
    static EventScreen* CreateEventScreen(engine::Transform* parent);
};

} // namespace Korvane::Scripts::Scenes::Common::Event
