#pragma once

#include "data/master/ItemData.h"
#include "data/rules/ItemInformationDisplayer.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/ui/CustomButton.h"

namespace Korvane::Scripts::Scenes::Store {

// The panel of the selected sales table: its item, and buttons that ask the table for one unit
// more or less, a full table, or the item back into the storage. It changes no table itself.
class TableItemInformationWindow : public CustomMonoBehaviour {
public:
    static constexpr float ShowDuration = 0.2f;
    static constexpr float ShowRise = 20.0f;

    struct Parts {
        Common::ItemInformationDisplayer* itemInformationDisplayer = nullptr;
        engine::Image* backgroundImage = nullptr;
        UI::CustomButton* closeButton = nullptr;
        UI::CustomButton* plusButton = nullptr;
        UI::CustomButton* minusButton = nullptr;
        UI::CustomButton* fillButton = nullptr;
        UI::CustomButton* removeButton = nullptr;
        engine::CanvasGroup* canvasGroup = nullptr;
    };

    TableItemInformationWindow() = default;
    TableItemInformationWindow(const TableItemInformationWindow&) = default;

    // Scene data, set before the object is first activated.
    void SetParts(const Parts& parts);
    const Parts& parts() const { return _parts; }

    void Show();
    void Hide();
    int tableId() const { return _tableId; }
    const MasterData::ItemData& itemData() const { return _itemData; }

protected:
    void Awake() override;

private:
    void Deselect();

    Parts _parts;
    engine::Ref<Common::ItemInformationDisplayer> _itemInformationDisplayer;
    engine::Ref<engine::Image> _backgroundImage;
    engine::Ref<UI::CustomButton> _closeButton;
    engine::Ref<UI::CustomButton> _plusButton;
    engine::Ref<UI::CustomButton> _minusButton;
    engine::Ref<UI::CustomButton> _fillButton;
    engine::Ref<UI::CustomButton> _removeButton;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    MasterData::ItemData _itemData = MasterData::ItemData::Empty();
    int _tableId = 0;
    float _homeY = 0;
};

} // namespace Korvane::Scripts::Scenes::Store
