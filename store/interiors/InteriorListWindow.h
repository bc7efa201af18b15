/*
 * Declares the window as a component that a caller creates and then opens for a category. The
 * parts must be set before Awake, which subscribes to the close button and looks for the interior
 * buttons under the given node. From then on messages drive it, with SetupButtons, ConfirmPurchase
 * and ChangeInterior as the steps they lead to.
 */
#pragma once

#include <string_view>
#include <vector>

#include "data/master/InteriorData.h"
#include "data/master/types/InteriorCategory.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Unit.h"
#include "engine/task/Task.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/ui/CustomButton.h"
#include "foundation/ui/InteriorTab.h"
#include "foundation/ui/WindowController.h"
#include "store/interiors/InteriorButton.h"

namespace Korvane::Scripts::Scenes::Store {

// The interiors of one category at a time, with the category tabs: an owned one goes in the store
// at once, another is offered for its price.
class InteriorListWindow : public CustomMonoBehaviour {
public:
    // Also the key under which InteriorTemplates registers the builder, so both sides must use
    // this constant.
    static constexpr std::string_view AssetPath = "Prefabs/InteriorListWindow.prefab";

    InteriorListWindow() = default;
    InteriorListWindow(const InteriorListWindow&) = default;

    static InteriorListWindow* Create(engine::Transform* parent);
    void Open(MasterData::Types::InteriorCategory category);
    void Close();
    engine::Observable<engine::Unit> OnWillCloseAsObservable() const;

    void SetupButtons(MasterData::Types::InteriorCategory category);
    // Completes without buying when the interior is already owned, costs too much or is declined,
    // or when the window is gone.
    engine::Task<> ConfirmPurchase(const MasterData::InteriorData& interior);
    void ChangeInterior(const MasterData::InteriorData& interior);

    void SetParts(UI::CustomButton* closeButton, engine::GameObject* interiorButtonNode) {
        _closeButton = closeButton;
        _interiorButtonNode = interiorButtonNode;
    }
    UI::CustomButton* closeButton() const { return _closeButton.get(); }
    const std::vector<engine::Ref<InteriorButton>>& buttons() const { return _buttons; }
    std::vector<UI::InteriorTab*> tabs() const;

protected:
    void Awake() override;

private:
    static engine::Task<> PurchaseRoutine(engine::Ref<InteriorListWindow> self, const MasterData::InteriorData* interior);

    engine::Ref<UI::CustomButton> _closeButton;
    engine::Ref<engine::GameObject> _interiorButtonNode;
    engine::Ref<UI::WindowController> _windowController;
    // Filled in Awake; a button's index is also the index of the category row it shows.
    std::vector<engine::Ref<InteriorButton>> _buttons;
};

} // namespace Korvane::Scripts::Scenes::Store
