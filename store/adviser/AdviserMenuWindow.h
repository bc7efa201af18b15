/*
 * Declares the adviser's menu window, which gets its buttons and labels from a template and looks
 * up its window controller itself. The order is SetParts, Awake, then Open. Whoever opens it can
 * follow OnWillCloseAsObservable to restore its own state, as StoreAdviser does. The interior
 * entry depends on the store's rank and is refreshed on each Open or through UpdateButtons.
 */
#pragma once

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Unit.h"
#include "engine/task/Task.h"
#include "engine/ui/Label.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/ui/CustomButton.h"
#include "foundation/ui/WindowController.h"
#include "store/NextRankDisplayer.h"

namespace Korvane::Scripts::Scenes::Store {

class InteriorListWindow;

// The adviser's menu: the way to the next rank, the play records, the table upgrade, the
// interiors (from rank 2) and the automatic setting of the tables. The tab bar hides meanwhile.
class AdviserMenuWindow : public CustomMonoBehaviour {
public:
    // AdviserTemplates registers the builder under this same constant, so the address that is
    // registered and the one that is requested cannot drift apart.
    static constexpr std::string_view AssetPath = "Prefabs/AdviserMenuWindow.prefab";
    // Both the rank check and the number shown on the locked cover come from here, so a change
    // reaches the two together.
    static constexpr int InteriorRank = 2;

    AdviserMenuWindow() = default;
    AdviserMenuWindow(const AdviserMenuWindow&) = default;

    static AdviserMenuWindow* Create(engine::Transform* parent);
    void Open();
    void Close();
    engine::Observable<engine::Unit> OnWillCloseAsObservable() const;
    void UpdateButtons() { UpdateInteriorButton(); }
    // Null below InteriorRank; otherwise this window stays hidden until the list closes.
    InteriorListWindow* OpenInteriorListWindow();
    // Asks for confirmation first, and closes the menu only when the tables were set.
    engine::Task<> ProcessAutoSet();

    // The template fills this by position. The five buttons share one type, so changing the order
    // of the fields without changing the template would still compile and swap their actions.
    struct Parts {
        UI::CustomButton* closeButton;
        UI::CustomButton* recordButton;
        UI::CustomButton* tableButton;
        UI::CustomButton* interiorButton;
        UI::CustomButton* autoSetButton;
        engine::GameObject* interiorNewMark;
        engine::GameObject* interiorLockedNode;
        engine::Label* interiorRequredRankLabel;
        NextRankDisplayer* nextRankDisplayer;
    };
    void SetParts(const Parts& parts);

    UI::CustomButton* closeButton() const { return _closeButton.get(); }
    UI::CustomButton* recordButton() const { return _recordButton.get(); }
    UI::CustomButton* tableButton() const { return _tableButton.get(); }
    UI::CustomButton* interiorButton() const { return _interiorButton.get(); }
    UI::CustomButton* autoSetButton() const { return _autoSetButton.get(); }
    engine::GameObject* interiorNewMark() const { return _interiorNewMark.get(); }
    engine::GameObject* interiorLockedNode() const { return _interiorLockedNode.get(); }
    engine::Label* interiorRequredRankLabel() const { return _interiorRequredRankLabel.get(); }

protected:
    void Awake() override;

private:
    void UpdateInteriorButton();
    void UpdateInteriorNewMark();
    static engine::Task<> AutoSetRoutine(engine::Ref<AdviserMenuWindow> self);

    engine::Ref<UI::CustomButton> _closeButton;
    engine::Ref<UI::CustomButton> _recordButton;
    engine::Ref<UI::CustomButton> _tableButton;
    engine::Ref<UI::CustomButton> _interiorButton;
    engine::Ref<UI::CustomButton> _autoSetButton;
    engine::Ref<engine::GameObject> _interiorNewMark;
    engine::Ref<engine::GameObject> _interiorLockedNode;
    engine::Ref<engine::Label> _interiorRequredRankLabel;
    engine::Ref<NextRankDisplayer> _nextRankDisplayer;
    // Not one of the Parts: Awake finds it on the window's own object.
    engine::Ref<UI::WindowController> _windowController;
};

} // namespace Korvane::Scripts::Scenes::Store
