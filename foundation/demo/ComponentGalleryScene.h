#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/ui/InteriorTab.h"
#include "store/floor/TouchCollision.h"

namespace Korvane::Scripts::Demo {

// "ComponentGallery": the small components on one screen, for looking at them and for the
// screenshot check. The four counters over their records (energy at 0, in the warning colour),
// the interior tabs with the wallpaper tab selected and a new mark, characters of several ids,
// both player looks and the adviser walking, and a scrolling touch area that counts the events a
// pressed finger makes on it.
class ComponentGalleryScene {
public:
    ComponentGalleryScene() = delete;

    static constexpr const char* Name = "ComponentGallery";
    // Registers the scene and the templates it uses.
    static void Register();
};

// What the gallery keeps for whoever looks: its tabs and the touch area's count.
class ComponentGallery : public CustomMonoBehaviour {
public:
    const std::vector<engine::Ref<UI::InteriorTab>>& tabs() const { return _tabs; }
    Scenes::Store::TouchCollision* touchArea() const { return _touchArea.get(); }
    int touchEvents() const { return _touchEvents; }

    void AddTab(UI::InteriorTab* tab) { _tabs.emplace_back(tab); }
    void SetTouchArea(Scenes::Store::TouchCollision* area, engine::Label* countLabel);

private:
    void ShowCount();

    std::vector<engine::Ref<UI::InteriorTab>> _tabs;
    engine::Ref<Scenes::Store::TouchCollision> _touchArea;
    engine::Ref<engine::Label> _countLabel;
    int _touchEvents = 0;
};

} // namespace Korvane::Scripts::Demo
