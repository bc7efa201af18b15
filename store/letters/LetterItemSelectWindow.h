/*
 * Declares the window that joins the candidate list and the information panel to a caller's
 * callback. The expected order is Create, then Open with the requested item; the window closes
 * itself on a decision or a cancel. The list and the panel do not call each other: the item
 * buttons reach both the panel and this window through messages.
 */
#pragma once

#include <functional>
#include <string_view>

#include "data/master/ItemData.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/ui/CustomButton.h"
#include "foundation/ui/WindowController.h"
#include "store/letters/LetterItemInformationWindow.h"
#include "store/letters/LetterItemList.h"

namespace Korvane::Scripts::Scenes::Store {

// The item choice of a letter: the candidates, the framed one's panel, and the decision handed
// back to the letter window.
class LetterItemSelectWindow : public CustomMonoBehaviour {
public:
    static constexpr std::string_view AssetPath = "Prefabs/LetterItemSelectWindow.prefab";
    using Callback = std::function<void(const MasterData::ItemData&)>;

    LetterItemSelectWindow() = default;
    LetterItemSelectWindow(const LetterItemSelectWindow&) = default;

    static LetterItemSelectWindow* Create(engine::Transform* parent);
    void Open(const MasterData::ItemData& correctItem, Callback onItemSelected);
    void Close();

    // Has to run before Awake for the close button to work, and before Open for the list to be
    // filled.
    void SetParts(LetterItemList* list, UI::CustomButton* closeButton, LetterItemInformationWindow* information) {
        _letterItemList = list;
        _closeButton = closeButton;
        _information = information;
    }
    LetterItemList* letterItemList() const { return _letterItemList.get(); }
    UI::CustomButton* closeButton() const { return _closeButton.get(); }
    LetterItemInformationWindow* information() const { return _information.get(); }

protected:
    void Awake() override;

private:
    engine::Ref<LetterItemList> _letterItemList;
    engine::Ref<UI::CustomButton> _closeButton;
    // Kept for the accessor; the window never calls it, as the panel follows the select and
    // deselect messages itself.
    engine::Ref<LetterItemInformationWindow> _information;
    // Looked up in Awake, not passed to SetParts; while it is null, Open and Close show and hide
    // nothing.
    engine::Ref<UI::WindowController> _windowController;
    // Stays stored after closing, until the next Open replaces it.
    Callback _onItemSelected;
};

} // namespace Korvane::Scripts::Scenes::Store
