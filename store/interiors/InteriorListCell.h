/*
 * Holds what a row needs between calls: references to its widgets, the interior shown and the tap
 * subscription. SetParts comes first, since Setup fills only the widgets already present and
 * subscribes only if there is a button.
 */
#pragma once

#include "data/master/InteriorData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/rx/Disposable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListCellView.h"
#include "foundation/effects/NewMark.h"
#include "foundation/ui/CustomButton.h"

namespace Korvane::Scripts::Scenes::Store {

// A row of the scrolling interior list: icon, name, price and new mark; a tap announces it.
class InteriorListCell : public engine::ListCellView {
public:
    InteriorListCell() = default;
    InteriorListCell(const InteriorListCell&) = default;

    void Setup(const MasterData::InteriorData& interior);
    void UpdateDisplay();

    struct Parts {
        UI::CustomButton* button;
        engine::GameObject* check;
        Common::NewMark* newMark;
        engine::Image* icon;
        engine::Label* nameLabel;
        engine::Label* priceLabel;
    };
    void SetParts(const Parts& parts);
    const MasterData::InteriorData* interior() const { return _interior; }

protected:
    void OnDestroy() override { _disposable.Dispose(); }

private:
    engine::Ref<UI::CustomButton> _button;
    engine::Ref<engine::GameObject> _check;
    engine::Ref<Common::NewMark> _newMark;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Label> _nameLabel;
    engine::Ref<engine::Label> _priceLabel;
    // Null until Setup; points at the caller's interior itself, which must outlive the cell's use
    // of it.
    const MasterData::InteriorData* _interior = nullptr;
    // One subscription at a time: Setup replaces it and OnDestroy ends it.
    engine::Disposable _disposable;
};

} // namespace Korvane::Scripts::Scenes::Store
