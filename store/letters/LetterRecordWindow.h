/*
 * Declares the window that shows one answered letter in two forms. Its state is the letter pointer
 * and a flag for the form on show. Open has to come before the display methods, which rely on the
 * pointer.
 */
#pragma once

#include <string_view>

#include "data/master/LetterData.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Unit.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/animation/ImageCharacter.h"
#include "foundation/ui/CustomButton.h"
#include "foundation/ui/WindowController.h"

namespace Korvane::Scripts::Scenes::Store {

// One answered letter: the letter, or on the switch the sender's thanks.
class LetterRecordWindow : public CustomMonoBehaviour {
public:
    // Shared by Create and the registration in LetterTemplates, which must name the same path.
    static constexpr std::string_view AssetPath = "Prefabs/LetterRecordWindow.prefab";

    LetterRecordWindow() = default;
    LetterRecordWindow(const LetterRecordWindow&) = default;

    static LetterRecordWindow* Create(engine::Transform* parent);
    void Open(const MasterData::LetterData& letter);
    void Close();
    engine::Observable<engine::Unit> OnWillCloseAsObservable() const;
    // Fills the sender and title, which do not change on a switch; needs a letter to be set.
    void Setup();
    void DisplayLetter();
    void DisplaySuccessLetter();
    void SwitchLetter();

    // The order matters to the builder, which fills this struct by position: the two buttons share
    // a type, as do the three labels, so a swap among them would still compile.
    struct Parts {
        UI::CustomButton* closeButton;
        UI::CustomButton* switchButton;
        engine::Label* switchLabel;
        Common::ImageCharacter* character;
        engine::Label* titleLabel;
        engine::Label* messageLabel;
        engine::ScrollRect* letterScrollRect;
    };
    void SetParts(const Parts& parts);

    UI::CustomButton* closeButton() const { return _closeButton.get(); }
    UI::CustomButton* switchButton() const { return _switchButton.get(); }
    engine::Label* messageLabel() const { return _messageLabel.get(); }
    engine::Label* titleLabel() const { return _titleLabel.get(); }
    engine::ScrollRect* letterScrollRect() const { return _letterScrollRect.get(); }
    bool isDisplayingSuccessLetter() const { return _isDisplayingSuccessLetter; }

protected:
    void Awake() override;

private:
    engine::Ref<UI::CustomButton> _closeButton;
    engine::Ref<UI::CustomButton> _switchButton;
    engine::Ref<engine::Label> _switchLabel;
    engine::Ref<Common::ImageCharacter> _character;
    engine::Ref<engine::Label> _titleLabel;
    engine::Ref<engine::Label> _messageLabel;
    engine::Ref<engine::ScrollRect> _letterScrollRect;
    engine::Ref<UI::WindowController> _windowController;
    // Not owned: the row given to Open has to stay alive while the window can still switch forms.
    // SwitchLetter does nothing while this is null.
    const MasterData::LetterData* _letter = nullptr;
    // False means the letter is showing, so the next switch brings the thanks.
    bool _isDisplayingSuccessLetter = false;
};

} // namespace Korvane::Scripts::Scenes::Store
