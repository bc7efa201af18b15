#pragma once

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/rx/Observable.h"
#include "engine/rx/ReactiveProperty.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/ui/CustomButton.h"

namespace Korvane::Scripts::Scenes::Store::StandIn {

// Stand-in until the real adviser and her menu arrive. The store scene creates one at the
// adviser's spot and hands it to its manager, which reads IsWindowOpen before a modal result or
// bonus dialog and announces the bonuses due when it turns false. A tap (once the tutorial is
// finished) opens a small menu: the way to the next rank and the table upgrade window.
class StoreAdviser : public CustomMonoBehaviour {
public:
    StoreAdviser() = default;
    StoreAdviser(const StoreAdviser& other)
        : CustomMonoBehaviour(other), _menuButton(other._menuButton), _menuParent(other._menuParent) {}

    // Scene data, set before the object is first activated: the tap target, and where the menu
    // opens (the scene's window layer).
    void SetParts(UI::CustomButton* menuButton, engine::Transform* menuParent) {
        _menuButton = menuButton;
        _menuParent = menuParent;
    }

    bool IsWindowOpen() const { return _isWindowOpen.Value(); }
    engine::Observable<bool> IsWindowOpenAsObservable() const { return _isWindowOpen.AsObservable(); }
    UI::CustomButton* menuButton() const { return _menuButton.get(); }

    void OpenWindow();

protected:
    void Awake() override;

private:
    engine::Ref<UI::CustomButton> _menuButton;
    engine::Ref<engine::Transform> _menuParent;
    engine::ReactiveProperty<bool> _isWindowOpen{false};
};

} // namespace Korvane::Scripts::Scenes::Store::StandIn
