/*
 * Drives sliders, a vertical layout group, scroll rects and filled images on an overlay canvas,
 * and checks the resulting geometry, events and meshes. Input tests queue pointer samples on the
 * event system and then call Step, which delivers them, so values are read only after a step.
 * Layout and image tests call the component directly and compare corners, sizes or vertices with
 * numbers worked out from the rects. The scroll fixture builds on the control fixture and shares
 * its canvas.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "UiTestSupport.h"

namespace engine::testing {
namespace {

class ControlsTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    canvas = MakeOverlayCanvas();
  }
  // A 200-wide slider at (100, 100) whose fill stretches over its whole area.
  Slider* MakeSlider() {
    auto* rt = MakeRect(canvas->transform(), "Slider", {100, 100}, {200, 20});
    rt->gameObject()->AddComponent<Image>();
    auto* fill = GameObject::Create("Fill", rt)->AddComponent<RectTransform>();
    // With anchors from 0 to 1 and no size delta, the fill's width depends on its anchors alone,
    // so the slider can resize it by moving anchorMax.
    fill->SetAnchorMin({0, 0});
    fill->SetAnchorMax({1, 1});
    fill->SetSizeDelta({0, 0});
    auto* s = rt->gameObject()->AddComponent<Slider>();
    s->SetFillRect(fill);
    return s;
  }
  Canvas* canvas = nullptr;
};

TEST_F(ControlsTest, SliderClampsNotifiesOnChangeAndSurvivesAnEmptyRange) {
  Slider* s = MakeSlider();
  std::vector<float> seen;
  s->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
  s->SetValue(0.25f);
  s->SetValue(0.25f);  // no change, no event
  s->SetValue(7);
  s->SetValue(-1);
  // The repeated 0.25 adds nothing, 7 is clamped to 1 and -1 to 0, so four calls give three
  // events.
  EXPECT_EQ(seen, (std::vector<float>{0.25f, 1, 0}));
  s->SetValue(0.75f);
  EXPECT_FLOAT_EQ(s->fillRect()->anchorMax().x, 0.75f);
  EXPECT_FLOAT_EQ(s->fillRect()->rect().width, 150);
  s->SetValueWithoutNotify(0.5f);
  // The count is four because of the 0.75 set above; the quiet set to 0.5 adds no event.
  EXPECT_EQ(seen.size(), 4u);
  EXPECT_FLOAT_EQ(s->value(), 0.5f);

  // Between these two calls the minimum of 3 lies above the maximum of 1, so the setters have to
  // cope with a reversed range as well as an empty one.
  s->SetMinValue(3);
  s->SetMaxValue(3);
  EXPECT_FLOAT_EQ(s->value(), 3);
  // In a range from 3 to 3 the plain formula would be 0 / 0, so the normalised value has to be
  // given as 0 to keep NaN out of the fill's anchors.
  EXPECT_FLOAT_EQ(s->normalizedValue(), 0);
  s->SetValue(10);
  s->SetNormalizedValue(0.5f);
  EXPECT_FLOAT_EQ(s->value(), 3);
  EXPECT_FALSE(std::isnan(s->fillRect()->anchorMax().x));
  // NaN fails every ordered comparison, so a clamp built from those alone could let it through;
  // the old value must stay.
  s->SetValue(std::nanf(""));
  EXPECT_FLOAT_EQ(s->value(), 3);
}

TEST_F(ControlsTest, SliderFollowsPressAndDragWhileInteractable) {
  Slider* s = MakeSlider();
  // Sits on the slider's own object to show that a second component there also hears the end of
  // the drag, once.
  struct EndDrag : Component, IEndDragHandler {
    int ends = 0;
    void OnEndDrag(PointerEventData&) override { ++ends; }
  };
  auto* end = s->gameObject()->AddComponent<EndDrag>();
  auto& es = EventSystem::Current();
  es.InjectPointer({150, 110}, true);
  Step();
  // The slider spans x 100 to 300, so a press at 150 gives (150 - 100) / 200 = 0.25 without any
  // drag.
  EXPECT_FLOAT_EQ(s->value(), 0.25f);
  es.InjectPointer({152, 110}, true);  // drags from the first pixel, no threshold
  es.InjectPointer({250, 110}, true);
  Step();
  EXPECT_FLOAT_EQ(s->value(), 0.75f);
  es.InjectPointer({900, 110}, true);
  es.InjectPointer({900, 110}, false);
  Step();
  // The pointer at x 900 is far beyond the slider's right edge; the drag still reaches it and the
  // value stops at 1.
  EXPECT_FLOAT_EQ(s->value(), 1);
  EXPECT_EQ(end->ends, 1);

  s->SetInteractable(false);
  es.InjectPointer({110, 110}, true);
  es.InjectPointer({110, 110}, false);
  Step();
  // A press at x 110 would have given 0.05 on an interactable slider.
  EXPECT_FLOAT_EQ(s->value(), 1);
}

TEST_F(ControlsTest, VerticalLayoutStacksActiveChildren) {
  auto* column = MakeRect(canvas->transform(), "Column", {0, 0}, {300, 500});
  auto* layout = column->gameObject()->AddComponent<VerticalLayoutGroup>();
  // Left, right, top, bottom: this leaves 280 of the 300 width for children and starts the first
  // one 20 below the top.
  layout->SetPadding({10, 10, 20, 0});
  layout->SetSpacing(5);
  layout->SetChildAlignment(TextAnchor::UpperCenter);
  auto* a = MakeRect(column, "A", {0, 0}, {100, 50});
  auto* hidden = MakeRect(column, "Hidden", {0, 0}, {100, 50});
  auto* b = MakeRect(column, "B", {0, 0}, {200, 30});
  hidden->gameObject()->SetActive(false);
  // A is centred at x 10 + (280 - 100) / 2 = 100 with its top at 500 - 20 = 480. B's top is at 480
  // - 50 - 5 = 425, so the hidden child takes neither height nor spacing.
  layout->SetLayoutNow();
  // The column's bottom-left is the canvas's bottom-left: its top is at y 500.
  EXPECT_EQ(a->GetWorldCorners()[1], (Vector3{100, 480, 0}));
  EXPECT_EQ(b->GetWorldCorners()[1], (Vector3{50, 425, 0}));
  EXPECT_FLOAT_EQ(layout->preferredHeight(), 20 + 50 + 5 + 30);

  layout->SetChildControlWidth(true);
  layout->SetChildControlHeight(true);
  auto* text = b->gameObject()->AddComponent<Label>();
  text->SetFontSize(20);
  text->SetText("one\ntwo");  // two lines of 24
  Canvas::ForceUpdateCanvases();  // the canvas pass lays it out too
  EXPECT_FLOAT_EQ(a->rect().width, 280);
  EXPECT_FLOAT_EQ(b->rect().height, 48);
  // B now fills the width from the left padding. Its top is still 425, so A, which has no text to
  // measure, kept its height of 50.
  EXPECT_EQ(b->GetWorldCorners()[1], (Vector3{10, 425, 0}));
}

// Puts 900 of content in a 300 high viewport, leaving 600 to scroll. The content's anchors and
// pivot are at the top, so its anchored y is the distance scrolled down: 0 at the top, 600 at the
// bottom.
class ScrollTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    viewport = MakeRect(canvas->transform(), "Viewport", {0, 0}, {200, 300});
    viewport->gameObject()->AddComponent<Image>();
    viewport->gameObject()->AddComponent<Mask>();
    content = GameObject::Create("Content", viewport)->AddComponent<RectTransform>();
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 900});
    scroll = viewport->gameObject()->AddComponent<ScrollRect>();
    scroll->SetContent(content);
  }
  RectTransform* viewport = nullptr;
  RectTransform* content = nullptr;
  ScrollRect* scroll = nullptr;
};

TEST_F(ScrollTest, NormalisedPositionMapsTheContentRange) {
  // The normalised value runs against the anchored y: 1 is the top (y 0) and 0 the bottom (y 600).
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
  std::vector<Vector2> seen;
  scroll->onValueChanged.AddListener([&](Vector2 v) { seen.push_back(v); });
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 600);
  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 300);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.5f);
  EXPECT_EQ(seen.size(), 2u);
  // Content shorter than the viewport stays at the top.
  content->SetSizeDelta({0, 100});
  content->SetAnchoredPosition({0, 0});
  // There is no range to divide by here, so the position reads as 1 and setting it to 0 moves
  // nothing.
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
}

TEST_F(ScrollTest, DraggingScrollsWithinTheEndsAndTakesTheClickAway) {
  std::vector<std::string> log;
  Image* cell = MakeImage(content, "Cell", {0, -100}, {200, 100});
  // Pinned to the content's top left, so the y of -100 puts the cell's lower edge 100 below the
  // content's top and the cell scrolls along with it.
  cell->rectTransform()->SetAnchorMin({0, 1});
  cell->rectTransform()->SetAnchorMax({0, 1});
  Listen(cell->gameObject(), log);
  auto& es = EventSystem::Current();
  // The cell spans y 200..300 on screen at the start.
  es.InjectPointer({50, 210}, true);
  Step();
  es.InjectPointer({50, 215}, true);  // below the drag threshold: still a tap
  Step();
  es.InjectPointer({50, 230}, true);  // the drag begins and takes the press from the cell
  Step();
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
  es.InjectPointer({50, 280}, true);
  Step();
  // The content follows from where the drag began: 280 - 230 = 50, not the 70 since the press at
  // 210.
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 50);
  // The up comes when the drag takes the press, while the finger is still down. Hovering goes on,
  // hence the last move.
  EXPECT_EQ(log, (std::vector<std::string>{"Cell:enter", "Cell:down", "Cell:move", "Cell:move", "Cell:up", "Cell:move"}));
  es.InjectPointer({50, 2000}, true);  // far past the end: the content stops at its bottom
  Step();
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 600);
  es.InjectPointer({50, 2000}, false);
  Step();
  EXPECT_EQ(std::count(log.begin(), log.end(), "Cell:click"), 0);
  EXPECT_EQ(log.back(), "Cell:exit");

  // Fling: released while moving, it coasts on and slows down.
  scroll->SetVerticalNormalizedPosition(1);
  es.InjectPointer({50, 100}, true);
  Step();
  for (int i = 1; i <= 5; ++i) {
    es.InjectPointer({50, 100.f + 15 * static_cast<float>(i)}, true);
    Step();
  }
  // Read before the release is delivered, so movement beyond this value comes from the fling and
  // not from the pointer.
  float released = content->anchoredPosition().y;
  es.InjectPointer({50, 175}, false);
  Step(10);
  EXPECT_GT(content->anchoredPosition().y, released);
  EXPECT_LE(content->anchoredPosition().y, 600);
}

TEST_F(ControlsTest, ImageNativeSizeFillsAndPreservedAspect) {
  auto sprite = std::make_shared<Sprite>("bar", "bar.png", 200, 50, Vector2{0.5f, 0.5f}, Vector4{10, 5, 10, 5});
  Image* img = MakeImage(canvas->transform(), "Bar", {0, 0}, {10, 10});
  img->SetSprite(sprite);
  img->SetNativeSize();
  EXPECT_EQ(img->rectTransform()->rect().size(), (Vector2{200, 50}));

  img->SetType(Image::Type::Filled);
  img->SetFillMethod(Image::FillMethod::Horizontal);
  img->SetFillAmount(0.25f);
  auto mesh = img->BuildMesh();
  // One quad of two triangles. A quarter of the 200 width ends at x 50, and the texture is cut at
  // u 0.25 rather than squeezed.
  ASSERT_EQ(mesh.size(), 6u);
  float maxX = 0, maxU = 0;
  for (auto& v : mesh) maxX = std::max(maxX, v.position.x), maxU = std::max(maxU, v.uv.x);
  EXPECT_FLOAT_EQ(maxX, 50);
  EXPECT_FLOAT_EQ(maxU, 0.25f);
  img->SetFillAmount(3);
  EXPECT_FLOAT_EQ(img->fillAmount(), 1);

  // A radial fill of a quarter from the top, clockwise, covers the upper-right quarter.
  img->SetFillMethod(Image::FillMethod::Radial360);
  img->SetFillOrigin(static_cast<int>(Image::Origin360::Top));
  img->SetFillAmount(0.25f);
  mesh = img->BuildMesh();
  ASSERT_FALSE(mesh.empty());
  for (auto& v : mesh) {
    EXPECT_GE(v.uv.x, 0.5f - 1e-5f);
    EXPECT_GE(v.uv.y, 0.5f - 1e-5f);
  }
  img->SetFillAmount(0);
  EXPECT_TRUE(img->BuildMesh().empty());

  img->SetType(Image::Type::Sliced);
  // Nine patches of two triangles each. The fill amount is still 0 from above, but it counts only
  // for the filled type.
  EXPECT_EQ(img->BuildMesh().size(), 9u * 6u);

  img->SetType(Image::Type::Simple);
  img->rectTransform()->SetSizeDelta({100, 100});
  img->rectTransform()->SetPivot({0.5f, 0.5f});
  img->SetPreserveAspect(true);
  Rect r = img->GetDrawingRect();
  EXPECT_FLOAT_EQ(r.width, 100);
  // The sprite is 200 x 50, so at width 100 its height is 100 * 50 / 200 = 25.
  EXPECT_FLOAT_EQ(r.height, 25);
  EXPECT_FLOAT_EQ(r.y, -12.5f);  // centred on the pivot
}

TEST_F(ControlsTest, RadialFillSweepsFromItsOriginTheWayItTurns) {
  // The rect is twice as wide as tall to show that the sweep is measured in texture space. An
  // eighth turn must reach the corner and cover 0.125; 45 degrees measured on screen would cover
  // only 0.0625.
  Image* img = MakeImage(canvas->transform(), "Timer", {0, 0}, {200, 100});
  img->SetType(Image::Type::Filled);
  img->SetFillMethod(Image::FillMethod::Radial360);
  using O = Image::Origin360;
  struct Case {
    const char* name;
    O origin;
    bool clockwise;
    float amount;
    float area;  // share of the rect covered
    Rect uvBox;  // what the covered part spans, in texture space
  };
  const Case cases[] = {
      {"half from the bottom, clockwise: the left half", O::Bottom, true, 0.5f, 0.5f, {0, 0, 0.5f, 1}},
      {"half from the bottom, anticlockwise: the right half", O::Bottom, false, 0.5f, 0.5f, {0.5f, 0, 0.5f, 1}},
      {"a quarter from the top, clockwise", O::Top, true, 0.25f, 0.25f, {0.5f, 0.5f, 0.5f, 0.5f}},
      {"a quarter from the right, clockwise", O::Right, true, 0.25f, 0.25f, {0.5f, 0, 0.5f, 0.5f}},
      {"a quarter from the left, anticlockwise", O::Left, false, 0.25f, 0.25f, {0, 0, 0.5f, 0.5f}},
      {"an eighth from the top reaches the corner", O::Top, true, 0.125f, 0.125f, {0.5f, 0.5f, 0.5f, 0.5f}},
      {"three quarters from the bottom, clockwise", O::Bottom, true, 0.75f, 0.75f, {0, 0, 1, 1}},
      {"full", O::Right, false, 1, 1, {0, 0, 1, 1}},
  };
  // Shared by all cases, so BuildMesh has to replace what the last case left, or the areas would
  // add up.
  std::vector<UiVertex> mesh;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    img->SetFillOrigin(static_cast<int>(c.origin));
    img->SetFillClockwise(c.clockwise);
    img->SetFillAmount(c.amount);
    img->BuildMesh(mesh);
    ASSERT_EQ(mesh.size() % 3, 0u);
    ASSERT_FALSE(mesh.empty());
    // The bounds start inside out, so the first vertex sets them.
    float area = 0, u0 = 1, u1 = 0, v0 = 1, v1 = 0;
    for (size_t i = 0; i < mesh.size(); i += 3) {
      Vector2 a = mesh[i].uv, b = mesh[i + 1].uv, d = mesh[i + 2].uv;
      // Half the cross product of two edges, made positive so that winding does not matter.
      // Overlapping triangles would push the sum above the expected share.
      area += std::fabs((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y)) / 2;
    }
    for (const auto& v : mesh) {
      u0 = std::min(u0, v.uv.x), u1 = std::max(u1, v.uv.x), v0 = std::min(v0, v.uv.y), v1 = std::max(v1, v.uv.y);
      // Positions follow the texture coordinates over the 200 x 100 rect.
      EXPECT_NEAR(v.position.x, 200 * v.uv.x, 1e-3);
      EXPECT_NEAR(v.position.y, 100 * v.uv.y, 1e-3);
    }
    EXPECT_NEAR(area, c.area, 1e-4);
    EXPECT_NEAR(u0, c.uvBox.xMin(), 1e-4);
    EXPECT_NEAR(u1, c.uvBox.xMax(), 1e-4);
    EXPECT_NEAR(v0, c.uvBox.yMin(), 1e-4);
    EXPECT_NEAR(v1, c.uvBox.yMax(), 1e-4);
  }
}

}  // namespace
}  // namespace engine::testing
