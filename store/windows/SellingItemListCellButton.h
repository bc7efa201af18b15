#pragma once

#include "data/master/ItemData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/ui/CustomButton.h"
#include "store/windows/BonusNormDisplayer.h"

namespace Korvane::Scripts::Scenes::Store {

// One item of the selling-item grid: a first tap frames it, a second tap on the framed item or a
// long press chooses it. A button with no item is invisible and takes no taps.
class SellingItemListCellButton : public CustomMonoBehaviour {
public:
    struct Parts {
        engine::Image* iconImage = nullptr;
        UI::CustomButton* button = nullptr;
        engine::Label* nameLabel = nullptr;
        engine::Label* priceLabel = nullptr;
        engine::Label* stockLabel = nullptr;
        BonusNormDisplayer* bonusNormDisplayer = nullptr;
        engine::GameObject* selectedFrame = nullptr;
        engine::CanvasGroup* canvasGroup = nullptr;
    };

    SellingItemListCellButton() = default;
    SellingItemListCellButton(const SellingItemListCellButton&) = default;

    // Template data.
    void SetParts(const Parts& parts);

    void Setup(const MasterData::ItemData& item);
    // The item shown; the empty row when none.
    const MasterData::ItemData& itemData() const { return *_itemData; }
    UI::CustomButton* button() const { return _button.get(); }
    bool IsFramed() const { return _selectedFrame && _selectedFrame->activeSelf(); }
    engine::Label* nameLabel() const { return _nameLabel.get(); }
    engine::Label* stockLabel() const { return _stockLabel.get(); }

protected:
    void Awake() override;

private:
    void OnClick();

    engine::Ref<engine::Image> _iconImage;
    engine::Ref<UI::CustomButton> _button;
    engine::Ref<engine::Label> _nameLabel;
    engine::Ref<engine::Label> _priceLabel;
    engine::Ref<engine::Label> _stockLabel;
    engine::Ref<BonusNormDisplayer> _bonusNormDisplayer;
    engine::Ref<engine::GameObject> _selectedFrame;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    const MasterData::ItemData* _itemData = &EmptyRow();

    static const MasterData::ItemData& EmptyRow();
};

} // namespace Korvane::Scripts::Scenes::Store
