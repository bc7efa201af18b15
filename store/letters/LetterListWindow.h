/*
 * Declares the letter list window, whose parts come from two sides: the builder passes the button
 * and the list through SetParts, while Awake looks up the window controller itself.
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
#include "store/letters/LetterList.h"

namespace Korvane::Scripts::Scenes::Store {

class LetterWindow;

// The mailbox window behind the post button; a tapped letter opens beside it.
class LetterListWindow : public CustomMonoBehaviour {
public:
    // The key under which LetterTemplates registers the builder, and the path Create passes on;
    // both use this constant, so they cannot drift apart.
    static constexpr std::string_view AssetPath = "Prefabs/LetterListWindow.prefab";

    LetterListWindow() = default;
    LetterListWindow(const LetterListWindow&) = default;

    static LetterListWindow* Create(engine::Transform* parent);
    void Open();
    void Close();
    engine::Observable<engine::Unit> OnWillCloseAsObservable() const;
    LetterWindow* OpenLetterWindow(const MasterData::LetterData& letter);

    void SetParts(UI::CustomButton* closeButton, LetterList* list) {
        _closeButton = closeButton;
        _letterList = list;
    }
    UI::CustomButton* closeButton() const { return _closeButton.get(); }
    LetterList* letterList() const { return _letterList.get(); }

protected:
    void Awake() override;

private:
    engine::Ref<UI::CustomButton> _closeButton;
    engine::Ref<LetterList> _letterList;
    // Empty until Awake finds it on the window's own object; until then Open only reloads the list
    // and Close does nothing.
    engine::Ref<UI::WindowController> _windowController;
};

} // namespace Korvane::Scripts::Scenes::Store
