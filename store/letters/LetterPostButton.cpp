/*
 * Shows the post box while letters are posted and opens the letter list on a tap. Visibility comes
 * from counting posted rows, the mark from a separate question to the save utility. While the list
 * window is up the tab bar is hidden and _isOpened is set; both are undone when that window starts
 * to close.
 */
#include "store/letters/LetterPostButton.h"

#include "data/master/MD.h"
#include "data/save/Save.h"
#include "foundation/tabbar/SceneTabBar.h"
#include "store/StoreSaveUtility.h"
#include "store/letters/LetterListWindow.h"

namespace Korvane::Scripts::Scenes::Store {

using Main::SceneTabBar;

void LetterPostButton::Awake() {
    if (_button) {
        auto* t = _button->transform();
        const auto p = t->localPosition();
        // Added to the place the button already has: with Lift at 84, a button built at y = 100
        // ends at y = 184.
        t->SetLocalPosition({p.x, p.y + Lift, p.z});
        _button->OnClickAsObservable()
            .Subscribe([this](engine::Unit) {
                // Hidden at the tap; the close handler below asks again and brings the mark back
                // if a new letter remains.
                if (_newMark) _newMark->gameObject()->SetActive(false);
                OpenLetterListWindow();
            })
            .AddTo(this);
    }
    ShowIfNeeded();
}

void LetterPostButton::ShowIfNeeded() {
    // Switches the whole object off, mark included; a later call can switch it on again once a
    // letter is posted.
    if (PostedLetterCount() == 0) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    UpdateLetterNewMark();
}

int LetterPostButton::PostedLetterCount() {
    int count = 0;
    for (const auto& row : MasterData::MD::Letter().GetAllData())
        if (SaveData::Save::Letters().IsPosted(row.Id())) ++count;
    return count;
}

void LetterPostButton::UpdateLetterNewMark() {
    if (_newMark) _newMark->gameObject()->SetActive(HasNewLetter());
}

bool LetterPostButton::HasNewLetter() { return StoreSaveUtility::NewLetterExists(); }

LetterListWindow* LetterPostButton::OpenLetterListWindow() {
    LetterListWindow* window = LetterListWindow::Create(nullptr);
    window->Open();
    window->OnWillCloseAsObservable()
        .Subscribe([this](engine::Unit) {
            UpdateLetterNewMark();
            SceneTabBar::Show();
            _isOpened = false;
        })
        .AddTo(this);
    _isOpened = true;
    SceneTabBar::Hide(true);
    return window;
}

} // namespace Korvane::Scripts::Scenes::Store
