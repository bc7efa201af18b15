/*
 * Declares the window of answered letters. Its type mirrors the letter list window but holds a
 * LetterRecordList and opens a LetterRecordWindow, which shows a letter without offering an item
 * to give.
 */
#pragma once

#include <string_view>

#include "data/master/LetterData.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Unit.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/ui/CustomButton.h"
#include "foundation/ui/WindowController.h"
#include "store/letters/LetterRecordList.h"

namespace Korvane::Scripts::Scenes::Store {

class LetterRecordWindow;

// The answered letters, opened from the menu; a tapped one opens in the record window.
class LetterRecordListWindow : public CustomMonoBehaviour {
public:
    // Used both to register the builder in LetterTemplates and to create the window, so a changed
    // path stays matched.
    static constexpr std::string_view AssetPath = "Prefabs/LetterRecordListWindow.prefab";

    LetterRecordListWindow() = default;
    LetterRecordListWindow(const LetterRecordListWindow&) = default;

    static LetterRecordListWindow* Create(engine::Transform* parent);
    void Open();
    void Close();
    engine::Observable<engine::Unit> OnWillCloseAsObservable() const;
    LetterRecordWindow* OpenLetterRecordWindow(const MasterData::LetterData& letter);

    // Called by the builder with objects from the window's own tree; either may be null, as each
    // is checked before use.
    void SetParts(UI::CustomButton* closeButton, LetterRecordList* list) {
        _closeButton = closeButton;
        _letterList = list;
    }
    UI::CustomButton* closeButton() const { return _closeButton.get(); }
    LetterRecordList* letterList() const { return _letterList.get(); }

protected:
    void Awake() override;

private:
    engine::Ref<UI::CustomButton> _closeButton;
    engine::Ref<LetterRecordList> _letterList;
    // Set by Awake, not by SetParts; Open and Close skip the controller while it is empty.
    engine::Ref<UI::WindowController> _windowController;
};

} // namespace Korvane::Scripts::Scenes::Store
