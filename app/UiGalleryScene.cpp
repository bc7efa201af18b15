/*
 * Lays out sample widgets on one canvas, from text at the top, through fills, controls and a list,
 * down to a strip of fixed colours, with a particle effect outside the canvas. Build makes the
 * camera, the particles and the canvas, then passes the canvas root to one function per section.
 * The sections share the small helpers Node, Stretch, Box and Text, and none relies on another
 * having run. There is no update code here: movement comes from tweens linked to their objects and
 * from the particle system.
 */
#include "app/UiGalleryScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;

namespace app {

namespace {

// Leaves the anchors at their defaults, so the position is an offset from the parent's centre with
// y pointing up.
RectTransform* Node(Transform* parent, const std::string& name, Vector2 position, Vector2 size) {
  auto* rt = GameObject::Create(name, parent)->AddComponent<RectTransform>();
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(position);
  return rt;
}

// A rect filling its parent.
RectTransform* Stretch(Transform* parent, const std::string& name) {
  auto* rt = GameObject::Create(name, parent)->AddComponent<RectTransform>();
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({1, 1});
  // With the anchors at opposite corners, the size delta is the difference from the parent's size,
  // so zero means exactly as large, even after the parent is resized.
  rt->SetSizeDelta({0, 0});
  return rt;
}

Image* Box(Transform* parent, const std::string& name, Vector2 position, Vector2 size, Color color) {
  auto* image = Node(parent, name, position, size)->gameObject()->AddComponent<Image>();
  image->SetColor(color);
  return image;
}

Label* Text(Transform* parent, const std::string& name, Vector2 position, Vector2 size, const std::string& text,
            float fontSize, TextAnchor alignment = TextAnchor::MiddleCenter) {
  auto* label = Node(parent, name, position, size)->gameObject()->AddComponent<Label>();
  label->SetText(text);
  label->SetFontSize(fontSize);
  label->SetAlignment(alignment);
  return label;
}

void Texts(Transform* root) {
  Text(root, "Title", {0, 585}, {680, 70}, "UI Gallery · <color=#FFD36B>UIギャラリー</color>", 44);
  // Signed sizes are relative to the label's 32, giving 42 for the big word and 24 for the small
  // one.
  Text(root, "Rich", {0, 505}, {680, 60},
       "<color=#FF6B6B>赤</color>, <size=+10>big</size>, <size=-8>small</size> and <color=#8FD3FF>青い文字</color>", 32);
  Label* typewriter = Text(root, "Typewriter", {0, 420}, {660, 90},
                           "<align=justified>いらっしゃいませ！ Welcome to the shop — 今日は何をお探しですか？", 30, TextAnchor::UpperLeft);
  // Hides the whole line before the first frame; the tween below then reveals it.
  typewriter->SetMaxVisibleCharacters(0);
  Text(root, "Pictures", {80, 352}, {520, 44},
       "友好度 <sprite name=\"icon_friendship_1\"><sprite name=\"icon_friendship_1\"><sprite name=\"icon_friendship_2\"> "
       "<shake><color=#FF8A65>Sale!</color></shake>",
       30);
  // The end value is read once, here, so the text must already be set; changing it later would
  // leave the old count as the target. The callbacks hold a bare pointer to the label, and SetLink
  // ties the tween to its object so that they don't outlive it.
  Tweens::To([typewriter] { return typewriter->maxVisibleCharacters(); },
             [typewriter](int n) { typewriter->SetMaxVisibleCharacters(n); }, typewriter->characterCount(), 2.0f)
      .SetEase(Ease::Linear)
      .SetLink(typewriter->gameObject());
}

void Fills(Transform* root) {
  // Same rect as the radial and created before it, so it shows through as the unfilled 30%.
  Box(root, "Radial Back", {-230, 270}, {150, 150}, Color(1, 1, 1, 0.15f));
  Image* radial = Box(root, "Radial", {-230, 270}, {150, 150}, Color::FromRgba32(255, 183, 77));
  radial->SetType(Image::Type::Filled);
  radial->SetFillMethod(Image::FillMethod::Radial360);
  // Each fill method has its own set of origins, so the setter takes a plain int and the enum must
  // be the one that matches Radial360.
  radial->SetFillOrigin(static_cast<int>(Image::Origin360::Top));
  // 0.7 of a full turn is 252 degrees.
  radial->SetFillAmount(0.7f);

  Box(root, "Gauge Back", {80, 300}, {360, 36}, Color(1, 1, 1, 0.15f));
  Image* gauge = Box(root, "Gauge", {80, 300}, {360, 36}, Color::FromRgba32(129, 199, 132));
  gauge->SetType(Image::Type::Filled);
  gauge->SetFillMethod(Image::FillMethod::Horizontal);
  gauge->SetFillAmount(0.45f);
  // The tween starts from the present 0.45, so the yoyo swings between 0.45 and 1, taking 1.5
  // seconds each way, and never empties the gauge.
  Tweens::To([gauge] { return gauge->fillAmount(); }, [gauge](float v) { gauge->SetFillAmount(v); }, 1.f, 1.5f)
      .SetEase(Ease::InOutSine)
      .SetLoops(-1, LoopType::Yoyo)
      .SetLink(gauge->gameObject());

  Image* spinner = Box(root, "Spinner", {80, 235}, {50, 50}, Color::FromRgba32(100, 181, 246));
  // A turn of -360 degrees ends at the angle it began with, so the default shortest-path mode
  // would not move at all; FastBeyond360 makes the full turn. Linear easing and the matching end
  // angle let the endless loop run without a visible seam.
  DOLocalRotate(spinner->transform(), {0, 0, -360}, 2.f, RotateMode::FastBeyond360).SetEase(Ease::Linear).SetLoops(-1).SetLink(spinner->gameObject());
}

void Controls(Transform* root) {
  // A slider: a track, a fill stretched to the value, a handle at it.
  RectTransform* sliderRt = Node(root, "Slider", {0, 150}, {480, 28});
  sliderRt->gameObject()->AddComponent<Image>()->SetColor(Color(1, 1, 1, 0.2f));
  RectTransform* fillArea = Stretch(sliderRt, "Fill Area");
  RectTransform* fill = Stretch(fillArea, "Fill");
  fill->gameObject()->AddComponent<Image>()->SetColor(Color::FromRgba32(186, 104, 200));
  RectTransform* handleArea = Stretch(sliderRt, "Handle Area");
  RectTransform* handle = Node(handleArea, "Handle", {0, 0}, {36, 44});
  handle->gameObject()->AddComponent<Image>()->SetColor(Color::white());
  // Added once the fill and the handle exist. The value is set last, so that both rects are
  // already assigned when it is applied.
  auto* slider = sliderRt->gameObject()->AddComponent<Slider>();
  slider->SetFillRect(fill);
  slider->SetHandleRect(handle);
  slider->SetValue(0.6f);

  // A text field with its placeholder.
  RectTransform* fieldRt = Node(root, "Field", {0, 60}, {480, 70});
  fieldRt->gameObject()->AddComponent<Image>()->SetColor(Color(1, 1, 1, 0.9f));
  Label* placeholder = Text(fieldRt, "Placeholder", {0, 0}, {440, 60}, "名前を入力してください", 28, TextAnchor::MiddleLeft);
  placeholder->SetColor(Color(0.4f, 0.4f, 0.45f, 1));
  // Has the same rect, size and alignment as the placeholder, so typed text appears exactly where
  // the hint stood.
  Label* text = Text(fieldRt, "Text", {0, 0}, {440, 60}, "", 28, TextAnchor::MiddleLeft);
  text->SetColor(Color::FromRgba32(40, 40, 50));
  auto* field = fieldRt->gameObject()->AddComponent<InputField>();
  field->SetTextComponent(text);
  field->SetPlaceholder(placeholder);
  field->SetCharacterLimit(12);
}

void List(Transform* root) {
  RectTransform* viewport = Node(root, "List", {0, -200}, {600, 300});
  viewport->gameObject()->AddComponent<Image>()->SetColor(Color(0, 0, 0, 0.35f));
  // The mask cuts its children to the shape of the Image on the same object, so that Image has to
  // stay, faint as it is.
  viewport->gameObject()->AddComponent<Mask>();
  RectTransform* content = GameObject::Create("Content", viewport)->AddComponent<RectTransform>();
  // Anchors and pivot lie on the viewport's top edge, so the content hangs down from there and the
  // list opens at its first row.
  content->SetAnchorMin({0, 1});
  content->SetAnchorMax({1, 1});
  content->SetPivot({0.5f, 1});
  // Zero width delta means as wide as the viewport. The height allows 64 for each of ten rows (60
  // plus 4 of spacing) and 20 of padding, 660 in all, so 360 units lie outside the 300-unit
  // viewport. It is a fixed figure and must be changed along with the row count, row height or
  // spacing.
  content->SetSizeDelta({0, 10 * 64 + 20});
  auto* layout = content->gameObject()->AddComponent<VerticalLayoutGroup>();
  layout->SetPadding({10, 10, 10, 10});
  layout->SetSpacing(4);
  // The layout sets the row width to 600 less 20 of padding, the same 580 given to Box below. It
  // also places the rows, so their {0, 0} position has no effect.
  layout->SetChildControlWidth(true);
  static const char* goods[] = {"ポーション", "Iron Sword", "魔法の杖", "Leather Boots", "エリクサー",
                                "Round Shield", "薬草", "Silver Ring", "宝石", "Old Map"};
  for (int i = 0; i < 10; ++i) {
    // Odd rows are fainter than even ones, which gives the stripes.
    Image* row = Box(content, "Row", {0, 0}, {580, 60}, i % 2 ? Color(1, 1, 1, 0.12f) : Color(1, 1, 1, 0.2f));
    Text(row->transform(), "Name", {-60, 0}, {400, 50}, std::string(goods[i]), 28, TextAnchor::MiddleLeft);
    // Prices go up in steps of 120, from 120 G in the first row to 1200 G in the tenth.
    Text(row->transform(), "Price", {200, 0}, {160, 50}, "<color=#FFD36B>" + std::to_string(120 * (i + 1)) + " G</color>", 26,
         TextAnchor::MiddleRight);
  }
  auto* scroll = viewport->gameObject()->AddComponent<ScrollRect>();
  scroll->SetContent(content);
  scroll->SetViewport(viewport);
  // Leaves only vertical dragging; the content is no wider than the viewport.
  scroll->SetHorizontal(false);
}

void FadedGroup(Transform* root) {
  Image* panel = Box(root, "Faded Panel", {0, -430}, {600, 110}, Color::FromRgba32(255, 255, 255));
  // A group's alpha multiplies that of everything beneath it, so the caption fades with the panel
  // although its own colour is opaque.
  panel->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  Text(panel->transform(), "Caption", {0, 0}, {560, 90}, "CanvasGroup 50% — 半透明", 30)->SetColor(Color::FromRgba32(20, 20, 30));
}

// Fixed colours over a black strip: full red, green and blue, and white at half alpha (mid grey).
void Swatches(Transform* root) {
  // Must come before the swatches: the half-alpha white turns mid grey only when blended over
  // black.
  Box(root, "Swatch Strip", {0, -600}, {720, 100}, Color::black());
  const Color colors[] = {Color(1, 0, 0), Color(0, 1, 0), Color(0, 0, 1), Color(1, 1, 1, 0.5f)};
  // Centres are at x = -270, -90, 90 and 270. A 720 x 1280 canvas in a 405 x 720 window is scaled
  // by 0.5625, so the first centre lands (360 - 270) * 0.5625 = 50.6 pixels across and (640 + 600)
  // * 0.5625 = 697.5 down. Moving or resizing the swatches therefore breaks the pixel positions
  // given in the header.
  for (int i = 0; i < 4; ++i) Box(root, "Swatch", {-270.f + 180.f * static_cast<float>(i), -600}, {80, 80}, colors[i]);
}

void Build(Scene&) {
  GameObject* camGo = GameObject::Create("Main Camera");
  camGo->SetTag(Camera::MainCameraTag);
  camGo->transform()->SetPosition({0, 0, -10});
  auto* camera = camGo->AddComponent<Camera>();
  camera->SetBackgroundColor(Color::FromRgba32(38, 50, 56));

  GameObject* sparksGo = GameObject::Create("Sparks");
  sparksGo->transform()->SetPosition({230, 270, 0});
  auto* sparks = sparksGo->AddComponent<ParticleSystem>();
  // A fixed seed repeats the same random choices of speed, size and colour on each run.
  sparks->SetRandomSeed(7);
  // 30 sparks a second living 0.8 seconds each keep about 24 alive at once.
  sparks->SetRateOverTime(30);
  sparks->SetStartLifetime(0.8f);
  sparks->SetStartSpeed({60, 140});
  sparks->SetStartSize({6, 12});
  sparks->SetStartColor(Color(1, 0.9f, 0.5f), Color(1, 0.6f, 0.8f));
  sparks->SetFadeOverLifetime(true);

  GameObject* canvasGo = GameObject::Create("Canvas");
  auto* canvas = canvasGo->AddComponent<Canvas>();
  canvas->SetRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
  // ScreenSpaceCamera mode draws the canvas through a camera, so one has to be assigned.
  canvas->SetWorldCamera(camera);
  canvas->SetSortingLayer(SortingLayer::UI);
  Transform* root = canvasGo->transform();
  Texts(root);
  Fills(root);
  Controls(root);
  List(root);
  FadedGroup(root);
  Swatches(root);
}

}  // namespace

void UiGalleryScene::Register() { SceneManager::RegisterGlobal(Name, Build); }

}  // namespace app
