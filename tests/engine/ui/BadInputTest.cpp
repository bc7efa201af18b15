#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiDiagnostics.h"
#include "UiTestSupport.h"

namespace engine::testing {
namespace {

// Bad input never takes a screen down: it is handled, said once, and the rest keeps working.
class BadInputTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    canvas = MakeOverlayCanvas();
    // A button in the bottom-left corner, to show the screen still takes taps.
    Listen(MakeImage(canvas->transform(), "Button", {0, 0}, {100, 100})->gameObject(), log);
  }
  EventSystem& es() { return EventSystem::Current(); }
  void Tap(Vector2 p) {
    es().InjectPointer(p, true);
    es().InjectPointer(p, false);
    Step();
  }
  // Messages that mention `what`.
  int Told(const std::string& what) const {
    const auto& all = rt->engine().Service<UiDiagnostics>().messages();
    return static_cast<int>(std::count_if(all.begin(), all.end(), [&](const std::string& m) { return m.find(what) != std::string::npos; }));
  }
  void ExpectScreenWorks() {
    log.clear();
    Tap({50, 50});
    EXPECT_EQ(log.back(), "Button:click");
    EXPECT_TRUE(rt->errors().empty());
  }

  Canvas* canvas = nullptr;
  std::vector<std::string> log;
};

TEST_F(BadInputTest, TagsThatAreNotTagsShowAsTextAndAreToldOnce) {
  auto* a = MakeRect(canvas->transform(), "A", {200, 200}, {300, 100})->gameObject()->AddComponent<Label>();
  auto* b = MakeRect(canvas->transform(), "B", {200, 400}, {300, 100})->gameObject()->AddComponent<Label>();
  a->SetText("<b>bold</b> and <color=red");
  EXPECT_EQ(a->parsedText().plainText, "<b>bold</b> and <color=red");
  EXPECT_FALSE(a->layout().lines.empty());
  b->SetText("<b>again</b>");
  Step(3);
  b->parsedText();
  EXPECT_EQ(Told("\"<b>\""), 1);
  EXPECT_EQ(Told("\"</b>\""), 1);
  EXPECT_EQ(Told("\"<color=red\""), 1);
  // Text that merely holds a '<', and text the player typed, say nothing.
  b->SetText("1 < 2 and " + EscapeRichText("<size=99>"));
  EXPECT_EQ(b->parsedText().plainText, "1 < 2 and <size=99>");
  EXPECT_EQ(rt->engine().Service<UiDiagnostics>().messages().size(), 3u);
  ExpectScreenWorks();
}

TEST_F(BadInputTest, AHugeFontSizeIsDrawnAtTheBoundAndToldOnce) {
  auto* a = MakeRect(canvas->transform(), "Huge", {200, 200}, {600, 400})->gameObject()->AddComponent<Label>();
  a->SetText("<size=100000>ab");
  Step(3);
  a->SetText("<size=100000>abc");
  a->SetFontSize(1e9f);
  Step(2);
  for (const TextRun& run : a->parsedText().runs) EXPECT_EQ(run.fontSize, MaxFontSize);
  const TextLayoutResult& layout = a->layout();
  ASSERT_FALSE(layout.lines.empty());
  EXPECT_TRUE(std::isfinite(layout.preferredWidth));
  EXPECT_EQ(Told("drawn at 5120"), 1);
  ExpectScreenWorks();
}

TEST_F(BadInputTest, ZeroSizeRects) {
  // An image and a wrapping label with nothing to fill.
  Image* dot = MakeImage(canvas->transform(), "Dot", {300, 300}, {0, 0});
  dot->SetType(Image::Type::Filled);
  EXPECT_TRUE(dot->BuildMesh().empty());
  auto* label = MakeRect(canvas->transform(), "Thin", {300, 300}, {0, 0})->gameObject()->AddComponent<Label>();
  label->SetText("a line that cannot wrap anywhere");
  EXPECT_EQ(label->layout().lines.size(), 1u);

  // A slider whose area has no width, pressed and dragged.
  auto* sliderRt = MakeRect(canvas->transform(), "Slider", {300, 600}, {0, 20});
  sliderRt->gameObject()->AddComponent<Image>();
  auto* slider = sliderRt->gameObject()->AddComponent<Slider>();
  slider->SetValue(0.5f);
  es().InjectPointer({300, 610}, true);
  es().InjectPointer({320, 610}, true);
  es().InjectPointer({320, 610}, false);
  Step();
  EXPECT_FLOAT_EQ(slider->value(), 0.5f);

  // A scroll view with an empty viewport and an empty content.
  auto* viewRt = MakeRect(canvas->transform(), "View", {400, 400}, {0, 0});
  auto* content = GameObject::Create("Content", viewRt)->AddComponent<RectTransform>();
  content->SetSizeDelta({0, 0});
  auto* scroll = viewRt->gameObject()->AddComponent<ScrollRect>();
  scroll->SetContent(content);
  scroll->SetVerticalNormalizedPosition(0.3f);
  EXPECT_FALSE(std::isnan(content->anchoredPosition().y));
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);

  // A window scaled to nothing (about to pop in) over the button takes no taps, not even right
  // on its pivot.
  Image* popup = MakeImage(canvas->transform(), "Popup", {0, 0}, {100, 100});
  popup->rectTransform()->SetPivot({0.5f, 0.5f});
  popup->rectTransform()->SetAnchoredPosition({50, 50});
  Listen(popup->gameObject(), log);
  popup->transform()->SetLocalScale({0, 0, 1});
  ExpectScreenWorks();
  EXPECT_EQ(std::count(log.begin(), log.end(), "Popup:down"), 0);
}

TEST_F(BadInputTest, ASliderWithAnEmptyRange) {
  auto* rt = MakeRect(canvas->transform(), "Gauge", {200, 200}, {200, 20});
  rt->gameObject()->AddComponent<Image>();
  auto* fill = GameObject::Create("Fill", rt)->AddComponent<RectTransform>();
  auto* slider = rt->gameObject()->AddComponent<Slider>();
  slider->SetFillRect(fill);
  for (int i = 0; i < 3; ++i) {
    slider->SetMinValue(2);
    slider->SetMaxValue(2);
    slider->SetValue(5);
  }
  EXPECT_FLOAT_EQ(slider->value(), 2);
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 0);
  EXPECT_FLOAT_EQ(fill->anchorMax().x, 0);
  Tap({290, 210});
  EXPECT_FLOAT_EQ(slider->value(), 2);
  EXPECT_EQ(Told("slider \"Gauge\""), 1);
  slider->SetMaxValue(4);  // a real range again
  slider->SetNormalizedValue(0.5f);
  EXPECT_FLOAT_EQ(slider->value(), 3);
  ExpectScreenWorks();
}

TEST_F(BadInputTest, MalformedUtf8GivenToAnInputField) {
  Image* box = MakeImage(canvas->transform(), "Name", {200, 200}, {300, 60});
  auto* field = box->gameObject()->AddComponent<InputField>();
  Tap({250, 230});
  ASSERT_TRUE(field->isFocused());
  for (int i = 0; i < 3; ++i) {
    es().SubmitText("\xC3");
    Step();
  }
  es().SubmitText("ok");
  Step();
  EXPECT_EQ(field->text(), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBDok");
  EXPECT_EQ(Told("text input with malformed UTF-8"), 1);
  field->SetText("\xFF\xFE");
  field->SetText("x\xFF");
  EXPECT_EQ(field->text(), "x\xEF\xBF\xBD");
  EXPECT_EQ(Told("input field \"Name\""), 1);
  // Text that is well formed, U+FFFD included, is nothing to report.
  field->SetText("\xEF\xBF\xBD fine");
  EXPECT_EQ(rt->engine().Service<UiDiagnostics>().messages().size(), 2u);
  es().SubmitKey(Key::Return);
  Step();
  ExpectScreenWorks();
}

}  // namespace
}  // namespace engine::testing
