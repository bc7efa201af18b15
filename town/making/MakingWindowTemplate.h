#pragma once

namespace Korvane::Scripts::Scenes::Store {

// "Prefabs/MakingWindow.prefab" laid out on the 720 x 1280 frame: dim, panel, touch area under
// the running group (product, tool, time and gauge, hint), the result group, and the close,
// cancel and OK buttons.
class MakingWindowTemplate {
public:
    MakingWindowTemplate() = delete;
    static void Register();
};

} // namespace Korvane::Scripts::Scenes::Store
