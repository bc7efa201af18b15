/*
 * Shows an answered letter again and lets the switch button turn between the letter and the
 * sender's thanks. Open stores the letter, then Setup fills what stays the same on both sides, and
 * DisplayLetter puts up the first side. From then on SwitchLetter picks the other side from
 * _isDisplayingSuccessLetter, which both display methods keep in step with the text.
 */
#include "store/letters/LetterRecordWindow.h"

#include "foundation/StringExtensions.h"
#include "store/letters/LetterRows.h"
#include "store/windows/StoreWindowCreate.h"
#include "store/windows/StoreWindowParts.h"

namespace Korvane::Scripts::Scenes::Store {

LetterRecordWindow* LetterRecordWindow::Create(engine::Transform* parent) {
    return CreateWindow<LetterRecordWindow>(AssetPath, parent);
}

void LetterRecordWindow::SetParts(const Parts& parts) {
    _closeButton = parts.closeButton;
    _switchButton = parts.switchButton;
    _switchLabel = parts.switchLabel;
    _character = parts.character;
    _titleLabel = parts.titleLabel;
    _messageLabel = parts.messageLabel;
    _letterScrollRect = parts.letterScrollRect;
}

void LetterRecordWindow::Awake() {
    _windowController = GetComponent<UI::WindowController>();
    auto close = [this](engine::Unit) { Close(); };
    if (_closeButton) _closeButton->OnClickAsObservable().Subscribe(close).AddTo(this);
    if (_windowController) _windowController->OnBackgroundClickAsObservable().Subscribe(close).AddTo(this);
    if (_switchButton) _switchButton->OnClickAsObservable().Subscribe([this](engine::Unit) { SwitchLetter(); }).AddTo(this);
}

engine::Observable<engine::Unit> LetterRecordWindow::OnWillCloseAsObservable() const {
    return _windowController->OnWillCloseAsObservable();
}

void LetterRecordWindow::Open(const MasterData::LetterData& letter) {
    // Stored first because Setup and DisplayLetter read through this pointer without checking it.
    _letter = &letter;
    if (_windowController) _windowController->Open();
    Setup();
    // Each Open starts on the letter, even if the thanks were showing when the window was last
    // used.
    DisplayLetter();
}

void LetterRecordWindow::Close() {
    if (_windowController) _windowController->Close();
}

void LetterRecordWindow::Setup() {
    const auto* sender = LetterRows::Sender(*_letter);
    // Reported only when the sender is missing, though the report then names a missing item too. A
    // missing item alone goes unreported here, as this window shows no item.
    if (!sender) LetterRows::ReportMissingRows(*_letter, "LetterRecordWindow");
    if (_character) {
        _character->gameObject()->SetActive(sender != nullptr);
        if (sender) _character->InitializePlayIfNeeded(sender->CharacterId(), Common::CharacterAnimatorState::WalkDown);
    }
    if (_titleLabel) _titleLabel->SetText(_letter->Title());
}

void LetterRecordWindow::DisplayLetter() {
    WindowParts::ShowScrolledText(_letterScrollRect.get(), _messageLabel.get(), LetterRows::Highlighted(_letter->Message()));
    _isDisplayingSuccessLetter = false;
    // The switch names what it shows next.
    if (_switchLabel) _switchLabel->SetText(StringExtensions::Localized("LetterRecordWindow/Thanks"));
}

void LetterRecordWindow::DisplaySuccessLetter() {
    // The thanks are shown as written, without Highlighted, so square brackets in them would stay
    // visible.
    WindowParts::ShowScrolledText(_letterScrollRect.get(), _messageLabel.get(), _letter->SuccessMessage());
    _isDisplayingSuccessLetter = true;
    if (_switchLabel) _switchLabel->SetText(StringExtensions::Localized("LetterRecordWindow/Letter"));
}

void LetterRecordWindow::SwitchLetter() {
    // The button is live from Awake on, so a tap can come before Open has set a letter.
    if (!_letter) return;
    if (_isDisplayingSuccessLetter) DisplayLetter();
    else DisplaySuccessLetter();
}

} // namespace Korvane::Scripts::Scenes::Store
