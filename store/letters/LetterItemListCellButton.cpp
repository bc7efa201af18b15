/*
 * Runs one item button, from being given an item to the confirmed decision to give it. A first tap
 * publishes a select message, which the buttons, this one included, receive to set their frames,
 * so framing one item unframes the others. A tap while framed checks the stock and opens a
 * confirmation, and agreeing publishes the decide message. Setup can run again on the same button
 * with another item, so it resets the frame, the glow and the visibility each time.
 */
#include "store/letters/LetterItemListCellButton.h"

#include "data/rules/SaveUtility.h"
#include "data/save/Save.h"
#include "foundation/MessageSystem.h"
#include "foundation/StringExtensions.h"
#include "foundation/audio/MarquetAudioManager.h"
#include "foundation/ui/InstantMessage.h"
#include "foundation/ui/MessageWindow.h"
#include "foundation/ui/SystemText.h"
#include "store/letters/LetterItemDecideMessage.h"
#include "store/letters/LetterItemDeselectMessage.h"
#include "store/letters/LetterItemSelectMessage.h"

namespace Korvane::Scripts::Scenes::Store {

namespace {

using Common::Audio::MarquetAudioManager;
using Common::Audio::Se;
using Main::MessageSystem;

void PlaySe(Se se, float volume) {
    if (auto* audio = MarquetAudioManager::Instance()) audio->PlaySe(se, volume, 1);
}

} // namespace

void LetterItemListCellButton::SetParts(const Parts& parts) {
    _informationDisplayer = parts.informationDisplayer;
    _button = parts.button;
    _selectedFrame = parts.selectedFrame;
    _canvasGroup = parts.canvasGroup;
    _shadowEffect = parts.shadowEffect;
    _uiEffect = parts.uiEffect;
}

void LetterItemListCellButton::Awake() {
    if (_selectedFrame) _selectedFrame->SetActive(false);
    // A button copied for a row is set up before it first wakes: its hint stays as set up.
    if (!_isSetUp) {
        if (_shadowEffect) _shadowEffect->SetEnabled(false);
        if (_uiEffect) _uiEffect->SetEnabled(false);
    }
    // Subscribes just once, here, so the button has to be passed to SetParts before Awake; Setup
    // only enables or disables it.
    if (_button) _button->OnClickAsObservable().Subscribe([this](engine::Unit) { OnClick(); }).AddTo(this);
    MessageSystem::Receive<LetterItemSelectMessage>()
        .Subscribe([this](const LetterItemSelectMessage& m) {
            if (_selectedFrame) _selectedFrame->SetActive(!_itemData.IsEmpty() && m.ItemData.Id() == _itemData.Id());
        })
        .AddTo(this);
}

bool LetterItemListCellButton::IsGlowing() const {
    return (_shadowEffect && _shadowEffect->enabled()) || (_uiEffect && _uiEffect->enabled());
}

void LetterItemListCellButton::Setup(const MasterData::ItemData& item, const MasterData::ItemData& correctItem) {
    // Has to go out before `_itemData` is overwritten, as it names the item being dropped; the
    // information panel closes if it was showing that one.
    if (!_itemData.IsEmpty()) MessageSystem::Publish(LetterItemDeselectMessage{_itemData});
    if (_selectedFrame) _selectedFrame->SetActive(false);
    _isSetUp = true;
    _itemData = item;
    if (item.IsEmpty()) {
        if (_button) _button->Disable();
        // An empty slot is made transparent and disabled, while its object stays active.
        if (_canvasGroup) _canvasGroup->SetAlpha(0);
        if (_shadowEffect) _shadowEffect->SetEnabled(false);
        if (_uiEffect) _uiEffect->SetEnabled(false);
        return;
    }
    if (_informationDisplayer) _informationDisplayer->Display(item);
    if (_button) _button->Enable();
    if (_canvasGroup) _canvasGroup->SetAlpha(1);
    // Worked out on every Setup, so a reused button does not keep the glow of its former item.
    const bool glow = Main::SaveUtility::IsNewGamePlus() && item.Id() == correctItem.Id();
    if (_shadowEffect) _shadowEffect->SetEnabled(glow);
    if (_uiEffect) _uiEffect->SetEnabled(glow);
}

void LetterItemListCellButton::OnClick() {
    if (_itemData.IsEmpty()) return;
    // The frame's active state is the only record of a first tap.
    if (_selectedFrame && _selectedFrame->activeSelf()) {
        PlaySe(Se::Ok, 0.7f);
        ConfirmGiveItem(engine::Ref<LetterItemListCellButton>(this), _itemData).Forget();
        return;
    }
    // The frame is not set here: this button's own subscription turns it on when the message
    // arrives.
    MessageSystem::Publish(LetterItemSelectMessage{_itemData});
    PlaySe(Se::Select, 0.7f);
}

// Static, with both arguments held by value, because the task can outlive the tap: the button may
// be destroyed or given another item while the window is open, and the question must stay about
// the item tapped.
engine::Task<> LetterItemListCellButton::ConfirmGiveItem(engine::Ref<LetterItemListCellButton> self,
                                                         MasterData::ItemData item) {
    // Items out of stock are listed too, so the refusal happens here, before the player is asked.
    if (SaveData::Save::Items().GetStock(item.Id()) <= 0) {
        Common::InstantMessage::Show(StringExtensions::Localized("LetterItemListCellButton/NoStock"),
                                     self->transform()->position(), nullptr, 0.5f);
        co_return;
    }
    const auto result = co_await UI::MessageWindow::Open(
        StringExtensions::Localized("LetterItemListCellButton/Confirm", item.Name().Get()),
        StringExtensions::Localized("LetterItemListCellButton/Give"), Common::SystemText::Cancel(), nullptr,
        self->GetCancellationTokenOnDestroy());
    // The button may have gone during the wait; then nothing is published and no sound is played.
    if (!self) co_return;
    // Any result other than Action counts as a refusal.
    if (result == UI::MessageWindow::Result::Action) MessageSystem::Publish(LetterItemDecideMessage{item});
    else PlaySe(Se::Cancel, 0.4f);
}

} // namespace Korvane::Scripts::Scenes::Store
