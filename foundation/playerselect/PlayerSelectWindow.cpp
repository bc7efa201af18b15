/*
 * Lets the player type a name and pick one of two looks, and stores both on a decision. Awake
 * fills the window from the save and wires the inputs; each accepted edit or choice updates
 * _currentName or _selectedType and then RefreshDecide, which shows the decide button by Validate.
 * A click runs ProcessDecide, which may ask first, writes the save and raises the event last.
 * SetParts must come before Awake, since Awake skips the parts it doesn't find.
 */
#include "foundation/playerselect/PlayerSelectWindow.h"

#include "data/rules/SaveUtility.h"
#include "data/save/Save.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Utf8.h"
#include "foundation/StringExtensions.h"
#include "foundation/audio/MarquetAudioManager.h"
#include "foundation/ui/CanvasMessageWindow.h"
#include "foundation/ui/SystemText.h"

namespace Korvane::Scripts::Scenes::PlayerSelect {

namespace {

using Common::PlayerLooksType;
using Common::Audio::Se;

void PlaySe(Se se, float volume) {
    if (auto* audio = Common::Audio::MarquetAudioManager::Instance()) audio->PlaySe(se, volume, 1);
}

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

// Grows or shrinks a node, at once or as a short tween that is linked to the node's object and so
// ends with it. Awake uses the direct way, so a stored choice is already in place when the window
// appears.
void ScaleTo(engine::Transform* node, float scale, bool animate) {
    if (!node) return;
    if (animate)
        engine::DOScale(node, scale, PlayerSelectWindow::ScaleDuration).SetEase(engine::Ease::OutQuad).SetLink(node->gameObject());
    else
        node->SetLocalScale({scale, scale, 1});
}

} // namespace

// Counts UTF-16 units, so a character outside the basic plane takes two: four such emoji fill the
// field. An empty text passes here, which lets the player clear the field; Validate is what
// refuses it for a decision.
bool PlayerSelectWindow::IsAcceptableName(std::string_view text) {
    return !HasLineBreak(text) && engine::utf8::Utf16Length(text) <= static_cast<std::size_t>(MaxNameLength);
}

std::string PlayerSelectWindow::FitName(std::string_view text) {
    std::string out;
    std::size_t units = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t cp = engine::utf8::Next(text, pos);
        if (cp == U'\n' || cp == U'\r') continue;
        units += engine::utf8::Utf16Units(cp);
        // Stops before a character that would not fit whole: seven letters and an emoji make 7 + 2
        // = 9 units, so only the seven letters stay.
        if (units > static_cast<std::size_t>(MaxNameLength)) break;
        engine::utf8::Append(out, cp);
    }
    return out;
}

void PlayerSelectWindow::SetParts(UI::CustomButton* type1Button, UI::CustomButton* type2Button,
                                  engine::Transform* type1Node, engine::Transform* type2Node,
                                  UI::CustomButton* decideButton, engine::InputField* inputField,
                                  UI::PointerDownTrigger* inputPress) {
    _type1Button = type1Button;
    _type2Button = type2Button;
    _type1Node = type1Node;
    _type2Node = type2Node;
    _decideButton = decideButton;
    _inputField = inputField;
    _inputPress = inputPress;
}

void PlayerSelectWindow::Awake() {
    if (_type1Button) _type1Button->Enable();
    if (_type2Button) _type2Button->Enable();
    if (_decideButton) _decideButton->gameObject()->SetActive(false);

    const std::string& stored = SaveData::Save::Player().GetName();
    // A stored name the check refuses would leave no edit that passes.
    _currentName = IsAcceptableName(stored) ? stored : FitName(stored);
    // The name is set before the looks are selected below, because selecting refreshes the decide
    // button and that check reads _currentName.
    if (_inputField) _inputField->SetTextWithoutNotify(_currentName);

    // A first game starts with no looks chosen, so the decide button stays hidden until the player
    // picks a card, even with a name typed.
    if (!Main::SaveUtility::IsFirstGame()) {
        if (SaveData::Save::Player().GetLooksType() == PlayerLooksType::Male)
            OnType1Selected(false);
        else
            OnType2Selected(false);
    }

    if (_type1Button)
        _type1Button->OnPointerDownAsObservable()
            .Subscribe([this](engine::Unit) {
                PlaySe(Se::Ok, 0.7f);
                OnType1Selected(true);
            })
            .AddTo(this);
    if (_type2Button)
        _type2Button->OnPointerDownAsObservable()
            .Subscribe([this](engine::Unit) {
                PlaySe(Se::Ok, 0.7f);
                OnType2Selected(true);
            })
            .AddTo(this);
    if (_decideButton)
        _decideButton->OnClickAsObservable()
            .Subscribe([this](engine::Unit) {
                PlaySe(Se::Ok, 0.7f);
                if (Validate()) ProcessDecide(this, GetCancellationTokenOnDestroy()).Forget();
            })
            .AddTo(this);
    if (_inputPress)
        _inputPress->OnPointerDownAsObservable().Subscribe([](engine::Unit) { PlaySe(Se::Ok, 0.7f); }).AddTo(this);
    if (_inputField) {
        // The three button handlers and the press handler are bound to this component by AddTo;
        // this listener isn't, so it checks through a Ref that the window still exists.
        engine::Ref<PlayerSelectWindow> self = this;
        _inputField->onValueChanged.AddListener([self](const std::string& text) {
            if (self) self->OnTextChanged(text);
        });
    }
}

void PlayerSelectWindow::OnType1Selected(bool animate) { Select(PlayerLooksType::Male, animate); }

void PlayerSelectWindow::OnType2Selected(bool animate) { Select(PlayerLooksType::Female, animate); }

void PlayerSelectWindow::Select(PlayerLooksType type, bool animate) {
    const bool male = type == PlayerLooksType::Male;
    // The chosen card's button is turned off and the other one on, so a second press on the same
    // card does nothing and the choice can only switch.
    if (_type1Button) _type1Button->SetEnabled(!male);
    if (_type2Button) _type2Button->SetEnabled(male);
    ScaleTo(_type1Node.get(), male ? ChosenScale : 1, animate);
    ScaleTo(_type2Node.get(), male ? 1 : ChosenScale, animate);
    // Stored before the refresh, as Validate reads it.
    _selectedType = type;
    RefreshDecide();
}

void PlayerSelectWindow::OnTextChanged(const std::string& text) {
    // The field already shows the new text when this runs, so a refusal puts the last accepted
    // name back: a ninth letter after "ABCDEFGH" vanishes and the eight stay.
    if (!IsAcceptableName(text)) {
        // Without notifying, so the check does not run on its own undo.
        if (_inputField) _inputField->SetTextWithoutNotify(_currentName);
        return;
    }
    _currentName = text;
    RefreshDecide();
}

bool PlayerSelectWindow::Validate() const {
    const std::size_t length = engine::utf8::Utf16Length(_currentName);
    return length >= 1 && length <= static_cast<std::size_t>(MaxNameLength) && _selectedType.IntValue() != 0;
}

void PlayerSelectWindow::RefreshDecide() {
    if (_decideButton) _decideButton->gameObject()->SetActive(Validate());
}

// Static, with a Ref to the window, because the window may be destroyed while the question is
// open; self is checked after the wait before it is used again. A cancel leaves the save untouched
// and the window open for more edits. Outside a first game there is no question and the choice is
// stored at once.
engine::Task<> PlayerSelectWindow::ProcessDecide(engine::Ref<PlayerSelectWindow> self, engine::CancellationToken token) {
    if (Main::SaveUtility::IsFirstGame()) {
        // The name is typed by the player and goes into a rich text message, so it is escaped to
        // show as typed and not act as markup.
        const std::string message =
            StringExtensions::Localized("PlayerSelect/Confirm", engine::EscapeRichText(self->_currentName));
        const auto answer = co_await UI::CanvasMessageWindow::Open(message, StringExtensions::Localized("PlayerSelect/Action"),
                                                                   Common::SystemText::Cancel(),
                                                                   self->transform()->parent(), token);
        if (!self) co_return;
        if (answer == UI::CanvasMessageWindow::Result::Cancel) {
            PlaySe(Se::Cancel, 0.4f);
            co_return;
        }
        PlaySe(Se::Ok, 0.7f);
    }
    // Both values are written before the event, since its subscriber starts the change of scene
    // right away.
    SaveData::Save::Player().SetName(self->_currentName);
    SaveData::Save::Player().SetLooksType(self->_selectedType);
    self->_onDecided.OnNext();
}

} // namespace Korvane::Scripts::Scenes::PlayerSelect
