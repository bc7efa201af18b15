/*
 * Shows a prompt for a short text, filters what is typed and hands the accepted text on once.
 * Awake wires the field and the button, Setup supplies the limit and the callback, and Open shows
 * the window and waits for it to close. _currentText holds the last accepted text, and Decide
 * passes that on instead of reading the field.
 */
#include "story/stage/TextInputWindow.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/rx/FirstAsync.h"
#include "engine/ui/Utf8.h"
#include "foundation/AddressableManager.h"
#include "foundation/StringExtensions.h"

namespace Korvane::Vellicor {

TextInputWindow* TextInputWindow::Create(engine::Transform* parent) {
    const auto* prefab = Scripts::Utility::AddressableManager::LoadPrefab<TextInputWindow>(PrefabPath);
    return engine::Instantiate(*prefab, parent, false);
}

void TextInputWindow::Awake() {
    if (engine::InputField* field = _inputField.get()) {
        engine::Ref<TextInputWindow> self(this);
        field->onValueChanged.AddListener([self](const std::string& text) {
            if (self) self->OnTextChanged(text);
        });
    }
    if (Scripts::UI::CustomButton* button = _decideButton.get()) {
        // First() lets one click through; AddTo(this) ties the subscription to the window, since
        // the lambda holds a bare this.
        button->OnClickAsObservable().First().Subscribe([this](const engine::Unit&) { Decide(); }).AddTo(this);
    }
}

void TextInputWindow::OnTextChanged(const std::string& text) {
    // A character outside the basic plane counts as two units: with a limit of 7, three emoji and
    // a letter pass (7), four emoji do not (8).
    const bool refused = text.find('\n') != std::string::npos ||
                         engine::utf8::Utf16Length(text) > static_cast<std::size_t>(_maxLength);
    if (refused) {
        // Restores the last accepted text without an event, which would otherwise lead back into
        // this method.
        if (engine::InputField* field = _inputField.get()) field->SetTextWithoutNotify(_currentText);
        return;
    }
    _currentText = text;
}

void TextInputWindow::Decide() {
    if (_decided) return;
    // Set before the callback, so a call to Decide from inside it does nothing.
    _decided = true;
    if (_onDecided) _onDecided(_currentText);
    if (Scripts::UI::WindowController* controller = _windowController.get()) controller->Close();
}

void TextInputWindow::Setup(const std::string& title, int maxLength, std::function<void(const std::string&)> onDecided) {
    if (engine::Label* label = _titleLabel.get()) label->SetText(title);
    _maxLength = maxLength;
    _onDecided = std::move(onDecided);
    // Longer than the limit in bytes, so the window alone decides what fits.
    if (engine::InputField* field = _inputField.get()) field->SetCharacterLimit(0);
    if (engine::Label* decide = _decideLabel.get()) decide->SetText(StringExtensions::Localized("TalkEvent/Decide"));
    if (engine::Label* caption = _captionLabel.get()) {
        caption->SetText(StringExtensions::Localized("TalkEvent/InputLimit", _maxLength));
    }
}

engine::Task<> TextInputWindow::Open() {
    Scripts::UI::WindowController* controller = _windowController.get();
    if (!controller) co_return;
    // The wait is created ahead of Open(), and the token ends it if the controller is destroyed
    // first.
    auto closed = engine::FirstAsync(controller->OnDidCloseAsObservable(), controller->GetCancellationTokenOnDestroy());
    controller->Open();
    co_await std::move(closed);
}

} // namespace Korvane::Vellicor
