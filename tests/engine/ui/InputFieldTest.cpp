/*
 * Tests text entry from focus to the end of editing: length limits, broken UTF-8, caret keys,
 * cancelling, change events and the label that shows the text. Input goes through the event
 * system's queue and takes effect at the next Step, as the fixture's Tap and Type helpers do. Two
 * listeners record each changed text and each end of editing, so tests can check the events as
 * well as the field's text.
 */
#include <gtest/gtest.h>

#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Utf8.h"
#include "UiTestSupport.h"

namespace engine::testing {
namespace {

class InputFieldTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    canvas = MakeOverlayCanvas();
    Image* box = MakeImage(canvas->transform(), "Field", {100, 100}, {300, 60});
    field = box->gameObject()->AddComponent<InputField>();
    auto* textRt = MakeRect(box->transform(), "Text", {0, 0}, {300, 60});
    shown = textRt->gameObject()->AddComponent<Label>();
    // The label covers the whole field, so it must let rays through for presses to land on the box
    // that carries the input field.
    shown->SetRaycastTarget(false);
    field->SetTextComponent(shown);
    field->onValueChanged.AddListener([this](const std::string& s) { changes.push_back(s); });
    field->onEndEdit.AddListener([this](const std::string& s) { ends.push_back(s); });
  }
  EventSystem& es() { return EventSystem::Current(); }
  // Press and release are queued together and handled in a single step.
  void Tap(Vector2 p) {
    es().InjectPointer(p, true);
    es().InjectPointer(p, false);
    Step();
  }
  void Type(const std::string& s) {
    es().SubmitText(s);
    Step();
  }
  void Focus() { Tap({150, 130}); }

  Canvas* canvas = nullptr;
  InputField* field = nullptr;
  Label* shown = nullptr;
  std::vector<std::string> changes, ends;
};

TEST_F(InputFieldTest, CharacterLimitCountsUtf16Units) {
  struct Case {
    const char* name;
    int limit;
    std::vector<std::string> typed;
    std::string expected;
  };
  const Case cases[] = {
      {"japanese fits to the unit", 7, {"あいうえおかき", "く"}, "あいうえおかき"},
      {"ascii cut inside one submission", 3, {"abcdef"}, "abc"},
      {"an emoji takes two units", 3, {"ab", "😀"}, "ab"},
      {"an emoji fits in two", 3, {"a", "😀", "b"}, "a😀"},
      {"no limit", 0, {"あ😀", "abc"}, "あ😀abc"},
      {"a cut never splits a pair", 4, {"😀😀😀"}, "😀😀"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    field->SetTextWithoutNotify("");
    field->SetCharacterLimit(c.limit);
    Focus();
    for (const auto& t : c.typed) Type(t);
    EXPECT_EQ(field->text(), c.expected);
    // Ends editing so that the next case's tap starts afresh with its own limit.
    field->DeactivateInputField();
  }
  // Setting the text from code obeys the limit too, and lowering the limit cuts what is there.
  field->SetCharacterLimit(2);
  field->SetText("xyz");
  EXPECT_EQ(field->text(), "xy");
  field->SetCharacterLimit(0);
  field->SetText("😀😀");
  field->SetCharacterLimit(3);
  // The two emoji take four units. Cutting at three would split the second pair, so only two units
  // remain.
  EXPECT_EQ(field->text(), "😀");
}

TEST_F(InputFieldTest, MalformedUtf8IsReplacedNeverTrusted) {
  Focus();
  // FF can't occur in UTF-8 and C3 lacks its second byte; each becomes U+FFFD. The literal is
  // split because a hex escape would otherwise take the b as another digit.
  Type("a\xFF" "b\xC3");
  EXPECT_EQ(field->text(), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD");
  // The explicit length of 5 carries the text past the NUL, which is then dropped.
  field->SetText(std::string("\xE3\x81\x82\0z", 5));  // a complete あ, a NUL, z
  EXPECT_EQ(field->text(), "あz");
  es().SetComposition("\x80\x80");
  Step();
  EXPECT_EQ(field->compositionString(), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST_F(InputFieldTest, EditingFromPressToEnd) {
  EXPECT_FALSE(es().wantsTextInput());
  Type("ignored");  // not editing: text goes nowhere
  EXPECT_EQ(field->text(), "");
  Focus();
  EXPECT_TRUE(field->isFocused());
  EXPECT_TRUE(es().wantsTextInput());
  Type("ab");
  Type("😀");
  es().SubmitKey(Key::Backspace);  // removes the whole emoji
  Step();
  EXPECT_EQ(field->text(), "ab");
  // The key and the text are queued in one step and must keep their order: handled the other way
  // round, the result would be "abX".
  es().SubmitKey(Key::Left);
  es().SubmitText("X");
  Step();
  EXPECT_EQ(field->text(), "aXb");
  es().SubmitKey(Key::Return);
  Step();
  EXPECT_FALSE(field->isFocused());
  // Neither the caret key nor Return changes the text, so they add no entry.
  EXPECT_EQ(changes, (std::vector<std::string>{"ab", "ab😀", "ab", "aXb"}));
  EXPECT_EQ(ends, (std::vector<std::string>{"aXb"}));

  // Escape puts back the text editing started with.
  Focus();
  Type("zz");
  es().SubmitKey(Key::Escape);
  Step();
  EXPECT_EQ(field->text(), "aXb");
  EXPECT_EQ(ends.back(), "aXb");

  // A press elsewhere ends editing.
  Focus();
  Tap({600, 1000});
  EXPECT_FALSE(field->isFocused());
  // One end each for Return, Escape and the press outside.
  EXPECT_EQ(ends.size(), 3u);

  // A non-interactable field does not start editing.
  field->SetInteractable(false);
  Focus();
  EXPECT_FALSE(field->isFocused());
}

TEST_F(InputFieldTest, EscapePutsBackTheOriginalWithinTheCurrentLimit) {
  struct Case {
    const char* name;
    std::string original;
    std::string typed;
    int limitWhileEditing;
    std::string expected;
  };
  const Case cases[] = {
      {"lowered below the original", "abcde", "", 3, "abc"},
      {"lowered after typing", "abcde", "xy", 4, "abcd"},
      {"a pair is never split", "a\U0001F600b", "", 2, "a"},
      {"japanese to the unit", "あいうえお", "か", 2, "あい"},
      {"raised: the whole original", "abc", "d", 10, "abc"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Lifts the limit left by the previous case, which would otherwise cut the new original.
    field->SetCharacterLimit(0);
    field->SetTextWithoutNotify(c.original);
    Focus();
    if (!c.typed.empty()) Type(c.typed);
    // Cuts the text being edited at once: "abcdexy" becomes "abcd" at limit 4. Escape must then
    // apply the same limit to the saved original.
    field->SetCharacterLimit(c.limitWhileEditing);
    // Drops the changes made by typing and by the new limit, leaving only what Escape causes.
    changes.clear();
    es().SubmitKey(Key::Escape);
    Step();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(field->text(), c.expected);
    EXPECT_EQ(shown->parsedText().plainText, c.expected);
    EXPECT_EQ(ends.back(), c.expected);
    EXPECT_LE(utf8::Utf16Length(field->text()), static_cast<std::size_t>(c.limitWhileEditing));
    // Only a text that differs from the one shown when Escape came is a change.
    for (const std::string& s : changes) EXPECT_EQ(s, c.expected);
  }
}

TEST_F(InputFieldTest, SetTextWithoutNotifyAndAnOwnerThatRefuses) {
  field->SetTextWithoutNotify("quiet");
  EXPECT_TRUE(changes.empty());
  field->SetText("loud");
  EXPECT_EQ(changes, (std::vector<std::string>{"loud"}));
  field->SetText("loud");
  EXPECT_EQ(changes.size(), 1u);

  // An owner that keeps the last accepted entry, refusing line breaks and long text.
  std::string accepted = field->text();
  field->onValueChanged.AddListener([&](const std::string& s) {
    // Calls SetText from inside the change event. The nested event carries the accepted text,
    // which passes the test, so the recursion ends there.
    if (s.find('\n') != std::string::npos || s.size() > 6) field->SetText(accepted);
    else accepted = s;
  });
  Focus();
  Type("ab");
  EXPECT_EQ(field->text(), "loudab");
  Type("c");
  // "loudab" has 6 bytes and is accepted; "loudabc" has 7 and is put back.
  EXPECT_EQ(field->text(), "loudab");
  Type("\nx");  // a paste with a line break arrives whole
  EXPECT_EQ(field->text(), "loudab");
}

TEST_F(InputFieldTest, ShownTextIsEscapedAndShowsTheComposition) {
  Focus();
  Type("<size=99>");
  EXPECT_EQ(shown->parsedText().plainText, "<size=99>");
  // The first run keeps the label's own size, so the typed tag was not applied.
  EXPECT_EQ(shown->parsedText().runs.front().fontSize, shown->fontSize());
  es().SetComposition("にほん");
  Step();
  // Text still being composed is shown but is not part of the field's value.
  EXPECT_EQ(field->text(), "<size=99>");
  EXPECT_EQ(shown->parsedText().plainText, "<size=99>にほん");
  // Clearing the composition before the submit makes the committed text take its place instead of
  // following it.
  es().SetComposition("");
  es().SubmitText("日本");
  Step();
  EXPECT_EQ(shown->parsedText().plainText, "<size=99>日本");
}

}  // namespace
}  // namespace engine::testing
