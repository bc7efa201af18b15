/*
 * Declares a button slot whose item is replaced as its row is filled again. SetParts supplies the
 * visual pieces and comes first, since Awake subscribes to the button and Setup writes to the
 * pieces. Setup and Awake may then run in either order, which `_isSetUp` keeps track of. Taps lead
 * to OnClick, and from there to a message or to ConfirmGiveItem.
 */
#pragma once

#include "data/master/ItemData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/task/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ColorEffect.h"
#include "engine/ui/Outline.h"
#include "data/rules/ItemInformationDisplayer.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/ui/CustomButton.h"

namespace Korvane::Scripts::Scenes::Store {

// One item of the letter item choice. A first tap frames it; a second tap on the framed item asks
// whether to give it. In New Game+ the requested item glows.
class LetterItemListCellButton : public CustomMonoBehaviour {
public:
    LetterItemListCellButton() = default;
    LetterItemListCellButton(const LetterItemListCellButton&) = default;

    // The empty item blanks the slot. Setting the same item again still drops its frame and
    // publishes a deselect.
    void Setup(const MasterData::ItemData& item, const MasterData::ItemData& correctItem);

    struct Parts {
        Common::ItemInformationDisplayer* informationDisplayer;
        UI::CustomButton* button;
        engine::GameObject* selectedFrame;
        engine::CanvasGroup* canvasGroup;
        engine::Outline* shadowEffect;
        engine::ColorEffect* uiEffect;
    };
    void SetParts(const Parts& parts);

    const MasterData::ItemData& itemData() const { return _itemData; }
    UI::CustomButton* button() const { return _button.get(); }
    engine::GameObject* selectedFrame() const { return _selectedFrame.get(); }
    engine::CanvasGroup* canvasGroup() const { return _canvasGroup.get(); }
    // True if either of the two effects is enabled; a missing effect counts as off.
    bool IsGlowing() const;

protected:
    void Awake() override;

private:
    void OnClick();
    static engine::Task<> ConfirmGiveItem(engine::Ref<LetterItemListCellButton> self, MasterData::ItemData item);

    engine::Ref<Common::ItemInformationDisplayer> _informationDisplayer;
    engine::Ref<UI::CustomButton> _button;
    // Also holds the selection state: without a frame each tap counts as a first one, and the
    // confirmation is never reached.
    engine::Ref<engine::GameObject> _selectedFrame;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Outline> _shadowEffect;
    engine::Ref<engine::ColorEffect> _uiEffect;
    MasterData::ItemData _itemData = MasterData::ItemData::Empty();
    // Set by Setup and never cleared; it stops a later Awake from switching off the glow Setup
    // chose.
    bool _isSetUp = false;
};

} // namespace Korvane::Scripts::Scenes::Store
