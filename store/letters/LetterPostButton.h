#pragma once

#include "engine/core/Object.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/effects/NewMark.h"
#include "foundation/ui/CustomButton.h"

namespace Korvane::Scripts::Scenes::Store {

class LetterListWindow;

// The store's post box: there while some letter is posted (decided when the store opens and after
// a rank-up), marked while a posted letter is new; a tap opens the mailbox.
class LetterPostButton : public CustomMonoBehaviour {
public:
    // Above the template place, clear of the status bar's bottom edge.
    static constexpr float Lift = 84;

    LetterPostButton() = default;
    LetterPostButton(const LetterPostButton&) = default;

    void ShowIfNeeded();
    static int PostedLetterCount();
    void UpdateLetterNewMark();
    static bool HasNewLetter();
    LetterListWindow* OpenLetterListWindow();
    bool IsWindowOpened() const { return _isOpened; }

    void SetParts(UI::CustomButton* button, Common::NewMark* newMark) {
        _button = button;
        _newMark = newMark;
    }
    UI::CustomButton* button() const { return _button.get(); }
    Common::NewMark* newMark() const { return _newMark.get(); }

protected:
    void Awake() override;

private:
    engine::Ref<UI::CustomButton> _button;
    engine::Ref<Common::NewMark> _newMark;
    bool _isOpened = false;
};

} // namespace Korvane::Scripts::Scenes::Store
