/*
 * Fills a screen with endless tweens over a particle fountain, using no sprites or game data. Two
 * helpers create the rectangles and texts; Build places them around the middle of the canvas and
 * attaches the motion. There is no update code: after Build, the tweens and the particle system do
 * the work.
 */
#include "app/DemoScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Ease.h"
#include "engine/tween/FadeTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace app {

namespace {

// Returns the image instead of the object, because callers go on to tween its transform or its
// alpha.
Image* Box(Transform* parent, const char* name, Vector2 position, Vector2 size, Color color) {
  GameObject* go = GameObject::Create(name, parent);
  auto* rt = go->AddComponent<RectTransform>();
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(position);
  auto* image = go->AddComponent<Image>();
  image->SetColor(color);
  return image;
}

// The box is 1.6 times the font size in height, so a 72-point title gets 115.2 units; the width
// stays at 680 whatever the text.
Label* Text(Transform* parent, const char* name, const std::string& text, Vector2 position, float size) {
  GameObject* go = GameObject::Create(name, parent);
  auto* rt = go->AddComponent<RectTransform>();
  rt->SetSizeDelta({680, size * 1.6f});
  rt->SetAnchoredPosition(position);
  auto* label = go->AddComponent<Label>();
  label->SetText(text);
  label->SetFontSize(size);
  label->SetAlignment(TextAnchor::MiddleCenter);
  return label;
}

void Build(Scene&) {
  GameObject* camGo = GameObject::Create("Main Camera");
  camGo->SetTag(Camera::MainCameraTag);
  camGo->transform()->SetPosition({0, 0, -10});
  auto* camera = camGo->AddComponent<Camera>();
  camera->SetBackgroundColor(Color::FromRgba32(24, 30, 54));

  // Sparks behind the interface, in the world.
  GameObject* fountain = GameObject::Create("Sparks");
  fountain->transform()->SetPosition({0, -420, 0});
  auto* sparks = fountain->AddComponent<ParticleSystem>();
  sparks->SetSortingLayer(SortingLayer::BG);
  // At 40 sparks a second, each living 1.2 to 2 seconds, between 48 and 80 are alive at once when
  // the flow is steady.
  sparks->SetRateOverTime(40);
  sparks->SetStartLifetime({1.2f, 2.0f});
  sparks->SetStartSpeed({250, 420});
  sparks->SetStartSize({8, 16});
  sparks->SetStartColor(Color(1, 0.8f, 0.3f), Color(1, 0.4f, 0.6f));
  sparks->SetEmitAngle(90);
  sparks->SetEmitSpread(50);
  sparks->SetGravity({0, -300});
  sparks->SetFadeOverLifetime(true);

  GameObject* canvasGo = GameObject::Create("Canvas");
  auto* canvas = canvasGo->AddComponent<Canvas>();
  canvas->SetRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
  canvas->SetWorldCamera(camera);
  canvas->SetSortingLayer(SortingLayer::UI);
  Transform* root = canvasGo->transform();

  Text(root, "Title", "Marquet", {0, 470}, 72);
  Text(root, "Subtitle", "<color=#FFD36B>デモ</color> · demo scene", {0, 390}, 36);

  const Color colors[] = {Color::FromRgba32(239, 83, 80), Color::FromRgba32(255, 167, 38), Color::FromRgba32(102, 187, 106),
                          Color::FromRgba32(66, 165, 245), Color::FromRgba32(171, 71, 188)};
  // Read by the same index as colors, so both lists need an entry for each of the five boxes.
  const Ease eases[] = {Ease::InOutSine, Ease::OutBack, Ease::InOutQuad, Ease::OutBounce, Ease::InOutCubic};
  for (int i = 0; i < 5; ++i) {
    // Rows lie at 220, 90, -40, -170 and -300: a step of 130 for boxes 110 high leaves 20 between
    // them at rest.
    const float y = 220.f - static_cast<float>(i) * 130.f;
    Image* box = Box(root, ("Box " + std::to_string(i + 1)).c_str(), {-240, y}, {110, 110}, colors[i]);
    Transform* t = box->transform();
    // Runs from x = -240 to 240 and back. Each box takes 0.25 seconds longer than the one above,
    // from 1.6 up to 2.6, so they drift out of step. The loop count of -1 never ends, and SetLink
    // is what stops the tween when its object is destroyed.
    DOLocalMoveX(t, 240, 1.6f + 0.25f * static_cast<float>(i)).SetEase(eases[i]).SetLoops(-1, LoopType::Yoyo).SetLink(box->gameObject());
    // Boxes 1, 3 and 5 spin, 2 and 4 shrink and grow. The spin needs FastBeyond360, as the
    // shortest way to 360 degrees is no turn at all; linear easing with restarting loops hides the
    // seam, since 360 looks the same as 0.
    if (i % 2 == 0)
      DOLocalRotate(t, {0, 0, 360}, 3.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear).SetLoops(-1).SetLink(box->gameObject());
    else
      DOScale(t, 0.6f, 0.9f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo).SetLink(box->gameObject());
  }
  Image* pulse = Box(root, "Pulse", {0, -480}, {560, 24}, Color::white());
  // Swings the alpha of the white bar between 1 and 0.15.
  DOFade(pulse, 0.15f, 1.2f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo).SetLink(pulse->gameObject());
  Text(root, "Hint", "Esc: quit", {0, -560}, 28)->SetColor(Color(1, 1, 1, 0.7f));
}

}  // namespace

void DemoScene::Register() { SceneManager::RegisterGlobal(Name, Build); }

}  // namespace app
