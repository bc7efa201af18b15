/*
 * Shows one letter and carries it from reading to answering. Open keeps a pointer to the letter
 * and fills the window; the item button leads through a separate selection window back to
 * OnItemSelected, which takes one unit from the stock and branches into OnSuccess or OnFailure.
 * Both branches put their reply where the letter's text was. These steps share _answered, which
 * bars a second payment once an item has been given. SetParts has to run before Awake, which
 * subscribes only to the buttons it finds.
 */
#include "store/letters/LetterWindow.h"

#include "data/master/types/AchievementCategory.h"
#include "data/rules/Energy.h"
#include "data/rules/SaveUtility.h"
#include "data/save/Save.h"
#include "foundation/MessageSystem.h"
#include "foundation/StringExtensions.h"
#include "foundation/audio/MarquetAudioManager.h"
#include "foundation/ui/MessageWindow.h"
#include "menu/achievements/AchievementClearNotifier.h"
#include "store/SalesMessage.h"
#include "store/StoreSaveUtility.h"
#include "store/letters/LetterItemSelectWindow.h"
#include "store/letters/LetterRows.h"
#include "store/windows/StoreWindowCreate.h"
#include "store/windows/StoreWindowParts.h"

namespace Korvane::Scripts::Scenes::Store {

namespace {

using Common::Audio::MarquetAudioManager;
using Common::Audio::Se;
using MasterData::Types::AchievementCategory;
using SaveData::Save;

// Without an audio manager the sound is skipped, so the reply and reward steps do not depend on
// audio.
void PlaySe(Se se, float volume) {
    if (auto* audio = MarquetAudioManager::Instance()) audio->PlaySe(se, volume, 1);
}

} // namespace

LetterWindow* LetterWindow::Create(engine::Transform* parent) { return CreateWindow<LetterWindow>(AssetPath, parent); }

void LetterWindow::SetParts(const Parts& parts) {
    _closeButton = parts.closeButton;
    _itemSelectButton = parts.itemSelectButton;
    _character = parts.character;
    _titleLabel = parts.titleLabel;
    _messageLabel = parts.messageLabel;
    _letterScrollRect = parts.letterScrollRect;
}

// The subscriptions are tied to this window's lifetime, which is what lets their lambdas hold a
// bare this.
void LetterWindow::Awake() {
    _windowController = GetComponent<UI::WindowController>();
    auto close = [this](engine::Unit) { Close(); };
    if (_closeButton) _closeButton->OnClickAsObservable().Subscribe(close).AddTo(this);
    if (_windowController) _windowController->OnBackgroundClickAsObservable().Subscribe(close).AddTo(this);
    if (_itemSelectButton)
        _itemSelectButton->OnClickAsObservable().Subscribe([this](engine::Unit) { OpenItemSelectWindow(); }).AddTo(this);
}

engine::Observable<engine::Unit> LetterWindow::OnWillCloseAsObservable() const {
    return _windowController->OnWillCloseAsObservable();
}

// Only the letter's address is kept, so the row must outlive the window. It is stored first
// because DisplayLetter dereferences it unchecked.
void LetterWindow::Open(const MasterData::LetterData& letter) {
    _letter = &letter;
    if (_windowController) _windowController->Open();
    DisplayLetter();
    Save::Letters().SetNew(letter.Id(), false);
}

void LetterWindow::Close() {
    if (_windowController) _windowController->Close();
}

// A missing row is reported but does not stop the display: without a sender the character is
// hidden, without the item the select button is, and title and text appear either way.
void LetterWindow::DisplayLetter() {
    const auto* sender = LetterRows::Sender(*_letter);
    const bool itemKnown = LetterRows::RequestedItem(*_letter) != nullptr;
    if (!sender || !itemKnown) LetterRows::ReportMissingRows(*_letter, "LetterWindow");
    if (_character) {
        _character->gameObject()->SetActive(sender != nullptr);
        if (sender) _character->InitializePlayIfNeeded(sender->CharacterId(), Common::CharacterAnimatorState::WalkDown);
    }
    if (_titleLabel) _titleLabel->SetText(_letter->Title());
    WindowParts::ShowScrolledText(_letterScrollRect.get(), _messageLabel.get(), LetterRows::Highlighted(_letter->Message()));
    // Without the item's row no item can be the right one.
    if (_itemSelectButton) _itemSelectButton->gameObject()->SetActive(itemKnown && !_answered);
}

void LetterWindow::OpenItemSelectWindow() {
    if (!_letter || _answered) return;
    const auto* item = LetterRows::RequestedItem(*_letter);
    if (!item) return;
    auto* window = LetterItemSelectWindow::Create(transform()->parent());
    // The selection window is a sibling under the same parent and may outlast this one, so the
    // callback holds a checked reference instead of this.
    engine::Ref<LetterWindow> self(this);
    window->Open(*item, [self](const MasterData::ItemData& chosen) {
        if (self) self->OnItemSelected(chosen);
    });
}

void LetterWindow::OnItemSelected(const MasterData::ItemData& item) {
    // Two item windows opened by a quick double tap both hear the decision: the second pays nothing.
    if (!_letter || _answered) return;
    // Set before the unit is taken, so a repeated decision stops at the check above. If the letter
    // asks for item 5, choosing 5 ends in OnSuccess, while choosing 7 costs one unit of 7 and ends
    // in OnFailure.
    _answered = true;
    Save::Items().SubtractStock(item.Id(), 1);
    if (item.Id() == _letter->ItemId()) OnSuccess();
    else OnFailure();
}

// Hides the button itself, since DisplayLetter, which also weighs _answered, does not run again
// after an answer.
void LetterWindow::ShowReply(const std::string& text) {
    WindowParts::ShowScrolledText(_letterScrollRect.get(), _messageLabel.get(), text);
    if (_itemSelectButton) _itemSelectButton->gameObject()->SetActive(false);
}

void LetterWindow::OnSuccess() {
    const MasterData::LetterData& letter = *_letter;
    ShowReply(letter.SuccessMessage());
    StoreSaveUtility::OnLetterSuccess(letter);
    ::Korvane::Scripts::Menu::Achievements::AchievementClearNotifier::NotifyIfNeededAsync(AchievementCategory::Letter).Forget();
    ::Korvane::Scripts::Menu::Achievements::AchievementClearNotifier::NotifyIfNeededAsync(AchievementCategory::LetterAll).Forget();
    // The message is not awaited: energy, sound and saving follow without waiting for the player
    // to dismiss it. The token ends it if this window is destroyed.
    UI::MessageWindow::Open(StringExtensions::Localized("LetterWindow/Complete", letter.RewardPopularity().ToString(),
                                                        letter.RewardMoney().ToString()),
                            nullptr, GetCancellationTokenOnDestroy())
        .Forget();
    // The energy goes into the holder before the message is published, because SalesCollector
    // answers the message by moving the amounts out of the holder. The message carries zero money,
    // the letter's popularity and 20 energy.
    const Common::Energy energy(RewardEnergy);
    Save::SalesHolder().AddEnergy(energy);
    Main::MessageSystem::Publish(SalesMessage::Create(Sales(1, Common::Money(0), letter.RewardPopularity(), energy), 0,
                                                      SalesMessage::SituationKind::AtWindow));
    PlaySe(Se::CustomerPay, 1);
    // Comes last so that the save follows all the reward steps above.
    Main::SaveUtility::SaveIfNeeded(false);
}

void LetterWindow::OnFailure() {
    ShowReply(_letter->FailureMessage());
    StoreSaveUtility::OnLetterFailure(*_letter);
    PlaySe(Se::Error, 0.5f);
}

} // namespace Korvane::Scripts::Scenes::Store
