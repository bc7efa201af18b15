#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Label;
enum class Key;

// A one-line text entry. A press on it (while interactable) starts editing; the event system then
// feeds it the text, IME composition and keys the front end reports. Return ends editing, Escape
// ends it and puts back the text it started with, a press elsewhere ends it too; each end raises
// onEndEdit. Every change of the text raises onValueChanged (SetTextWithoutNotify does not).
//
// characterLimit (0: none) counts UTF-16 code units, so a character outside the basic plane (most
// emoji) takes two; text that does not fit is cut at a whole character. Malformed UTF-8 becomes
// U+FFFD. Line breaks that arrive inside text (a paste) are kept, for the owner to judge; the
// Return key never inserts one. The shown label gets the text escaped, so tags typed by the
// player show as typed.
class InputField : public Selectable, public IPointerDownHandler, public ISelectHandler, public IDeselectHandler {
 public:
  InputField() = default;
  InputField(const InputField&) = default;

  const std::string& text() const { return _text; }
  void SetText(std::string_view text) { Set(text, true); }
  void SetTextWithoutNotify(std::string_view text) { Set(text, false); }
  int characterLimit() const { return _characterLimit; }
  void SetCharacterLimit(int limit);

  Label* textComponent() const { return _textComponent.get(); }
  void SetTextComponent(Label* label);
  Label* placeholder() const { return _placeholder.get(); }
  void SetPlaceholder(Label* label);

  bool isFocused() const { return _focused; }
  // Starts and ends editing from code.
  void ActivateInputField();
  void DeactivateInputField();
  // Caret position in UTF-8 bytes of text().
  std::size_t caretPosition() const { return _caret; }
  const std::string& compositionString() const { return _composition; }

  UiEvent<const std::string&> onValueChanged;
  UiEvent<const std::string&> onEndEdit;

  // ---- fed by the event system while editing ----
  void InsertText(std::string_view utf8);
  void SetCompositionText(std::string_view utf8);
  void HandleKey(Key key);

  void OnPointerDown(PointerEventData& e) override;
  void OnSelect() override;
  void OnDeselect() override;

 protected:
  void OnDisable() override;

 private:
  void Set(std::string_view text, bool notify);
  void Changed(bool notify);
  void Refresh();
  // The longest prefix of `s` that fits in `units` UTF-16 code units.
  static std::string FitUnits(std::string_view s, std::size_t units);

  std::string _text;
  int _characterLimit = 0;
  Ref<Label> _textComponent;
  Ref<Label> _placeholder;
  bool _focused = false;
  std::size_t _caret = 0;
  std::string _composition;
  std::string _original;
};

}  // namespace engine
