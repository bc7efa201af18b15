#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/SceneLoader.h"
#include "foundation/ui/CustomButton.h"

namespace Korvane::Scripts::Scenes::Main {

// The bar of four tabs at the bottom of each main scene: store, making (the town), collecting and
// menu. A press on a tab forces a save and switches at once, without a fade. Tabs appear as the
// tutorials introduce them; the collecting and making tabs carry a new mark until their feature
// has been used. The static operations act on the bar of the scene shown now and do nothing
// while there is none.
class SceneTabBar : public CustomMonoBehaviour {
public:
    static constexpr float SlideDuration = 0.1f;

    SceneTabBar() = default;
    SceneTabBar(const SceneTabBar&) = default;

    // The bar of the scene shown now, or null (none made yet, or its scene is gone).
    static SceneTabBar* Instance();

    // Slides the bar up from its hidden place, once the quest tab's tutorial has been played.
    static void Show();
    // Slides it down out of sight, or puts it there at once.
    static void Hide(bool animated);
    // Shows the tabs and new marks the played tutorials allow.
    static void TutorialControl();

    // The tab of `scene` takes no touches; the others do.
    void SetCurrentScene(SceneLoader::SceneName scene);

    // Template fields.
    void SetParts(engine::RectTransform* background, UI::CustomButton* store, UI::CustomButton* making,
                  UI::CustomButton* collecting, UI::CustomButton* menu, engine::GameObject* collectingNewMark,
                  engine::GameObject* makingNewMark);
    engine::RectTransform* background() const { return _background.get(); }
    UI::CustomButton* storeButton() const { return _storeButton.get(); }
    UI::CustomButton* makingButton() const { return _makingButton.get(); }
    UI::CustomButton* collectingButton() const { return _collectingButton.get(); }
    UI::CustomButton* menuButton() const { return _menuButton.get(); }
    engine::GameObject* collectingNewMark() const { return _collectingNewMark.get(); }
    engine::GameObject* makingNewMark() const { return _makingNewMark.get(); }
    engine::Vector3 defaultPosition() const { return _defaultPosition; }
    engine::Vector3 hiddenPosition() const { return _hiddenPosition; }

protected:
    void Awake() override;

private:
    void ApplyTutorialRules();
    void BindTab(UI::CustomButton* button, SceneLoader::SceneName scene);

    engine::Ref<engine::RectTransform> _background;
    engine::Ref<UI::CustomButton> _storeButton;
    engine::Ref<UI::CustomButton> _makingButton;
    engine::Ref<UI::CustomButton> _collectingButton;
    engine::Ref<UI::CustomButton> _menuButton;
    engine::Ref<engine::GameObject> _collectingNewMark;
    engine::Ref<engine::GameObject> _makingNewMark;
    engine::Vector3 _defaultPosition{};
    engine::Vector3 _hiddenPosition{};
};

} // namespace Korvane::Scripts::Scenes::Main
