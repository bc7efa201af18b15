#pragma once

#include <functional>
#include <string_view>

#include "data/master/ItemData.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/ui/CustomButton.h"
#include "foundation/ui/WindowController.h"
#include "store/windows/SellingItemList.h"

namespace Korvane::Scripts::Scenes::Store {

// The picker a sales table opens to choose what it sells. It only picks: the table then takes as
// many units as its rules allow. The tab bar hides while it is open.
class SellingItemSelectWindow : public CustomMonoBehaviour {
public:
    using OnItemSelected = std::function<void(const MasterData::ItemData&)>;
    static constexpr std::string_view AssetPath = "Prefabs/SellingItemSelectWindow.prefab";

    SellingItemSelectWindow() = default;
    SellingItemSelectWindow(const SellingItemSelectWindow& other)
        : CustomMonoBehaviour(other), _sellingItemList(other._sellingItemList), _closeButton(other._closeButton) {}

    // Created, not open, from the template under `parent`. Throws engine::AssetError without it.
    static SellingItemSelectWindow* Create(engine::Transform* parent);
    // Registers the template.
    static void RegisterTemplate();

    // Template data.
    void SetParts(SellingItemList* list, UI::CustomButton* closeButton) {
        _sellingItemList = list;
        _closeButton = closeButton;
    }

    void Open(OnItemSelected onItemSelected);
    void Close();

    SellingItemList* sellingItemList() const { return _sellingItemList.get(); }
    UI::CustomButton* closeButton() const { return _closeButton.get(); }
    UI::WindowController* windowController() const { return _windowController.get(); }

protected:
    void Awake() override;

private:
    engine::Ref<SellingItemList> _sellingItemList;
    engine::Ref<UI::CustomButton> _closeButton;
    engine::Ref<UI::WindowController> _windowController;
    OnItemSelected _onItemSelected;
    bool _isClosing = false;
};

} // namespace Korvane::Scripts::Scenes::Store
