/*
 * Edits a UTF-8 string between ActivateInputField and DeactivateInputField. Typed text, erasing
 * keys and SetText all change _text and then go through Changed, which updates the labels with
 * Refresh before it tells listeners. The caret is a byte offset that moves by whole code points,
 * while the limit counts UTF-16 units. An IME composition stays out of _text and is only spliced
 * into what the label shows.
 */
#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiDiagnostics.h"
#include "engine/ui/Utf8.h"

namespace engine {

namespace {

// Text as the field keeps it: malformed UTF-8 replaced (and said so once), no NUL characters.
std::string Clean(std::string_view s, const InputField& field) {
  if (!utf8::IsValid(s)) {
    const GameObject* go = field.gameObject();
    std::string name = go ? go->name() : std::string();
    UiDiagnostics::WarnOnce("input field utf8 " + name, "input field \"" + name +
                                                            "\": text with malformed UTF-8 was given; the bad bytes became U+FFFD");
  }
  std::string out = utf8::Sanitize(s);
  std::erase(out, '\0');
  return out;
}

// Start of the code point before `pos`.
std::size_t PrevBoundary(const std::string& s, std::size_t pos) {
  if (pos == 0) return 0;
  // Continuation bytes have the form 10xxxxxx, so the scan backs over them to a lead byte. In "aé"
  // (3 bytes), starting from 3, it passes byte 2 and stops at 1.
  std::size_t p = pos - 1;
  while (p > 0 && (static_cast<unsigned char>(s[p]) & 0xC0) == 0x80) --p;
  return p;
}

std::size_t NextBoundary(const std::string& s, std::size_t pos) {
  if (pos >= s.size()) return s.size();
  utf8::Next(s, pos);
  return pos;
}

}  // namespace

std::string InputField::FitUnits(std::string_view s, std::size_t units) {
  std::size_t used = 0, i = 0, end = 0;
  while (i < s.size()) {
    char32_t cp = utf8::Next(s, i);
    // `end` advances only once a whole code point fits: with 2 units, "a" plus an emoji (1 + 2
    // units) yields "a".
    if (used + utf8::Utf16Units(cp) > units) break;
    used += utf8::Utf16Units(cp);
    end = i;
  }
  return std::string(s.substr(0, end));
}

void InputField::SetCharacterLimit(int limit) {
  _characterLimit = std::max(0, limit);
  // Only a limit the text exceeds changes anything; the cut goes through Set, so listeners hear of
  // it and the caret moves to the end.
  if (_characterLimit > 0 && utf8::Utf16Length(_text) > static_cast<std::size_t>(_characterLimit))
    Set(FitUnits(_text, static_cast<std::size_t>(_characterLimit)), true);
}

void InputField::SetTextComponent(Label* label) {
  _textComponent = label;
  Refresh();
}

void InputField::SetPlaceholder(Label* label) {
  _placeholder = label;
  Refresh();
}

void InputField::Set(std::string_view text, bool notify) {
  std::string t = Clean(text, *this);
  if (_characterLimit > 0) t = FitUnits(t, static_cast<std::size_t>(_characterLimit));
  // Compared after cleaning and cutting, so input that comes out the same raises no event and
  // leaves the caret where it is.
  if (t == _text) {
    Refresh();
    return;
  }
  _text = std::move(t);
  _caret = _text.size();
  Changed(notify);
}

void InputField::Changed(bool notify) {
  Refresh();
  if (notify) {
    std::string copy = _text;  // a listener may set the text again
    onValueChanged.Invoke(copy);
  }
}

void InputField::Refresh() {
  _caret = std::min(_caret, _text.size());
  if (Label* label = _textComponent.get()) {
    std::string shown = _text;
    if (!_composition.empty()) shown.insert(_caret, _composition);
    label->SetText(EscapeRichText(shown));
  }
  // A composition counts as content, so the placeholder goes away while _text is still empty.
  if (Label* ph = _placeholder.get()) ph->SetEnabled(_text.empty() && _composition.empty());
}

void InputField::InsertText(std::string_view utf8) {
  if (!_focused) return;
  std::string add = Clean(utf8, *this);
  // Cleared before the limit is applied, so the composition disappears even when none of the new
  // text fits.
  _composition.clear();
  if (_characterLimit > 0) {
    std::size_t used = utf8::Utf16Length(_text);
    std::size_t limit = static_cast<std::size_t>(_characterLimit);
    // Testing used >= limit first keeps the unsigned subtraction from wrapping. With limit 5 and 4
    // units used, 1 is left, so a two-unit emoji is dropped whole.
    add = used >= limit ? std::string() : FitUnits(add, limit - used);
  }
  if (add.empty()) {
    Refresh();
    return;
  }
  _caret = std::min(_caret, _text.size());
  _text.insert(_caret, add);
  _caret += add.size();
  Changed(true);
}

void InputField::SetCompositionText(std::string_view utf8) {
  if (!_focused) return;
  _composition = Clean(utf8, *this);
  Refresh();
}

void InputField::HandleKey(Key key) {
  if (!_focused) return;
  _caret = std::min(_caret, _text.size());
  switch (key) {
    case Key::Backspace:
      // While a composition is open, Backspace and Delete leave the committed text alone.
      if (!_composition.empty() || _caret == 0) return;
      {
        std::size_t from = PrevBoundary(_text, _caret);
        _text.erase(from, _caret - from);
        _caret = from;
      }
      Changed(true);
      return;
    case Key::Delete:
      if (!_composition.empty() || _caret >= _text.size()) return;
      _text.erase(_caret, NextBoundary(_text, _caret) - _caret);
      Changed(true);
      return;
    case Key::Left:
      _caret = PrevBoundary(_text, _caret);
      Refresh();
      return;
    case Key::Right:
      _caret = NextBoundary(_text, _caret);
      Refresh();
      return;
    case Key::Home:
      _caret = 0;
      Refresh();
      return;
    case Key::End:
      _caret = _text.size();
      Refresh();
      return;
    case Key::Return:
      if (!_composition.empty()) return;  // the IME takes Return to commit
      DeactivateInputField();
      return;
    case Key::Escape: {
      // The limit may have been lowered since editing began.
      std::string restored =
          _characterLimit > 0 ? FitUnits(_original, static_cast<std::size_t>(_characterLimit)) : _original;
      // The text is put back before editing ends, so onEndEdit carries the restored text;
      // onValueChanged is raised only if it differs.
      if (restored != _text) {
        _text = std::move(restored);
        _caret = _text.size();
        Changed(true);
      }
      DeactivateInputField();
      return;
    }
    case Key::Other:
      return;
  }
}

void InputField::ActivateInputField() {
  if (_focused || !IsInteractable()) return;
  // Set before the selection changes, so an OnSelect that arrives from it returns at the first
  // test instead of starting over.
  _focused = true;
  _original = _text;
  _caret = _text.size();
  _composition.clear();
  if (Engine::TryCurrent()) EventSystem::Current().SetSelectedGameObject(gameObject());
  Refresh();
}

void InputField::DeactivateInputField() {
  if (!_focused) return;
  // Cleared before any listener runs: a nested call, such as OnDeselect, then returns at once and
  // onEndEdit is not raised twice for one edit.
  _focused = false;
  _composition.clear();
  Refresh();
  // Taken while the field surely exists. If a listener destroys the field, the target reads null
  // and no member may be touched after that.
  auto handle = Handle();
  std::string copy = _text;
  onEndEdit.Invoke(copy);
  if (!handle->target) return;
  // The selection is dropped only if this object still holds it, so one that a listener moved
  // elsewhere stays.
  if (Engine* e = Engine::TryCurrent())
    if (auto* es = e->TryService<EventSystem>(); es && es->currentSelectedGameObject() == gameObject())
      es->SetSelectedGameObject(nullptr);
}

void InputField::OnPointerDown(PointerEventData&) { ActivateInputField(); }

void InputField::OnSelect() { ActivateInputField(); }

void InputField::OnDeselect() { DeactivateInputField(); }

void InputField::OnDisable() { DeactivateInputField(); }

}  // namespace engine
