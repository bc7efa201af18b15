/*
 * Checks that a fade drives the alpha of an image, a canvas group or a sprite and leaves the other
 * colour channels alone. It also ties each fade to its component, which ends the tween when
 * destroyed and serves as the key to find it by.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/FadeTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "harness/EngineFixture.h"

using namespace engine;

namespace {

class FadeTweensTest : public engine::testing::EngineFixture {};

TEST_F(FadeTweensTest, FadesChangeOnlyTheAlpha) {
  auto* ui = GameObject::Create("ui");
  ui->AddComponent<RectTransform>();
  auto* image = ui->AddComponent<Image>();
  image->SetColor({1, 0.5f, 0.25f, 1});
  auto* group = ui->AddComponent<CanvasGroup>();
  auto* sprite = GameObject::Create("sprite")->AddComponent<SpriteRenderer>();
  sprite->SetColor({0.2f, 0.4f, 0.6f, 0});

  DOFade(image, 0, 1).SetEase(Ease::Linear);
  DOFade(group, 0.5f, 1).SetEase(Ease::Linear);
  DOFade(sprite, 1, 1).SetEase(Ease::Linear);
  Step(30);
  // Half way, linear: 1 to 0 gives 0.5, the group's 1 to 0.5 gives 0.75, and 0 to 1 gives 0.5.
  EXPECT_NEAR(image->color().a, 0.5f, 1e-3);
  EXPECT_NEAR(group->alpha(), 0.75f, 1e-3);
  EXPECT_NEAR(sprite->color().a, 0.5f, 1e-3);
  Step(30);
  EXPECT_EQ(image->color(), (Color{1, 0.5f, 0.25f, 0}));
  EXPECT_EQ(group->alpha(), 0.5f);
  EXPECT_EQ(sprite->color(), (Color{0.2f, 0.4f, 0.6f, 1}));
}

TEST_F(FadeTweensTest, AFadeEndsWithItsComponentAndIsFoundByIt) {
  auto* sprite = GameObject::Create("sprite")->AddComponent<SpriteRenderer>();
  auto* other = GameObject::Create("other")->AddComponent<SpriteRenderer>();
  TweenHandle gone = DOFade(sprite, 0, 1);
  TweenHandle found = DOFade(other, 0, 1);
  Step(3);
  DestroyImmediate(sprite->gameObject());
  // The handle is read after one more update, once the tween has met its destroyed target.
  Step();
  EXPECT_FALSE(gone.IsActive());
  EXPECT_EQ(Tweens::Kill(other), 1);
  EXPECT_FALSE(found.IsActive());
  // The cast picks the overload, as a bare nullptr would fit several.
  EXPECT_FALSE(DOFade(static_cast<Graphic*>(nullptr), 0, 1).IsActive());
}

}  // namespace
