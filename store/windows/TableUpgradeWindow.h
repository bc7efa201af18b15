/*
 * Declares the window that shows and sells the table upgrades, with its template parts and
 * accessors. SetParts fills the references on the template, Awake completes an instance from them,
 * and Open and Close pass through to the window controller. The two Update methods redraw from the
 * save and the two OnLevelUp methods buy, with tables and stock handled separately in each pair.
 */
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/rx/Observable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/ui/CustomButton.h"
#include "foundation/ui/WindowController.h"

namespace Korvane::Scripts::Scenes::Store {

// Buys the sales tables' two upgrades one step per tap: one more table, and more units per table.
// Every label is read again from the store record after a purchase.
class TableUpgradeWindow : public CustomMonoBehaviour {
public:
    static constexpr std::string_view AssetPath = "Prefabs/TableUpgradeWindow.prefab";
    // Passed to InstantMessage::Show for refusals and successes alike.
    static constexpr float MessageDuration = 0.5f;

    // A part may be left null: the window then skips its text or its tap handling.
    struct Parts {
        UI::CustomButton* closeButton = nullptr;
        UI::CustomButton* tableUpgradeButton = nullptr;
        UI::CustomButton* stockUpButton = nullptr;
        engine::GameObject* tableNode = nullptr;
        engine::Label* upgradeText = nullptr;
        engine::Label* upgradePriceText = nullptr;
        engine::Label* stockUpText = nullptr;
        engine::Label* stockUpPriceText = nullptr;
    };

    TableUpgradeWindow() = default;
    // Has to be kept in step with the part fields: a new one missing from it would be empty in a
    // copy.
    TableUpgradeWindow(const TableUpgradeWindow& other);

    // Created, not open, from the template under `parent`, shown by the main camera.
    static TableUpgradeWindow* Create(engine::Transform* parent);
    static void RegisterTemplate();

    // Template data.
    void SetParts(const Parts& parts);

    void Open();
    void Close();
    engine::Observable<engine::Unit> OnWillCloseAsObservable() const;

    // Draws what the save holds at the time of the call, so it can also refresh the window after a
    // change made elsewhere.
    void UpdateTableLevel();
    void UpdateStockLevel();
    void OnLevelUpTable();
    void OnLevelUpStock();

    UI::WindowController* windowController() const { return _windowController.get(); }
    UI::CustomButton* tableUpgradeButton() const { return _tableUpgradeButton.get(); }
    UI::CustomButton* stockUpButton() const { return _stockUpButton.get(); }
    UI::CustomButton* closeButton() const { return _closeButton.get(); }
    engine::Label* upgradeText() const { return _upgradeText.get(); }
    engine::Label* upgradePriceText() const { return _upgradePriceText.get(); }
    engine::Label* stockUpText() const { return _stockUpText.get(); }
    engine::Label* stockUpPriceText() const { return _stockUpPriceText.get(); }
    const std::vector<engine::Ref<engine::Image>>& tableImages() const { return _tableImages; }

protected:
    void Awake() override;

private:
    // The parts down to _stockUpPriceText are set by SetParts and carried over by copying.
    engine::Ref<UI::CustomButton> _closeButton;
    engine::Ref<UI::CustomButton> _tableUpgradeButton;
    engine::Ref<UI::CustomButton> _stockUpButton;
    engine::Ref<engine::GameObject> _tableNode;
    engine::Ref<engine::Label> _upgradeText;
    engine::Ref<engine::Label> _upgradePriceText;
    engine::Ref<engine::Label> _stockUpText;
    engine::Ref<engine::Label> _stockUpPriceText;
    // This and _tableImages are filled by Awake for each instance and not copied.
    engine::Ref<UI::WindowController> _windowController;
    // Ordered by table count: index 0 is the picture for one table.
    std::vector<engine::Ref<engine::Image>> _tableImages;
};

} // namespace Korvane::Scripts::Scenes::Store
