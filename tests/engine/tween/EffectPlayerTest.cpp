#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/tween/EffectPlayer.h"
#include "engine/ui/Image.h"
#include "harness/EngineFixture.h"

using namespace engine;

namespace {

// A punch of scale at 0 s and a flash of colour at 0.1 s, each 0.2 s there and back.
class EffectPlayerTest : public engine::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    go = GameObject::Create("Icon");
    image = go->AddComponent<Image>();
    image->SetColor(Color{0.5f, 0.5f, 0.5f, 1});
    player = go->AddComponent<EffectPlayer>();
    EffectPlayer::Effect scale;
    scale.transform = go->transform();
    scale.duration = 0.2f;
    scale.amount = {2, 2, 1};
    scale.ease = Ease::Linear;
    player->AddEffect(scale);
    EffectPlayer::Effect flash;
    flash.kind = EffectPlayer::Effect::Kind::Color;
    flash.graphic = image;
    flash.at = 0.1f;
    flash.duration = 0.2f;
    flash.color = Color::white();
    flash.ease = Ease::Linear;
    player->AddEffect(flash);
  }
  GameObject* go = nullptr;
  Image* image = nullptr;
  EffectPlayer* player = nullptr;
};

TEST_F(EffectPlayerTest, APlayGoesToEachPeakAtItsTimeAndBackToRest) {
  player->Initialize();
  player->Play();
  Step(6, 1.0 / 60.0);  // 0.1 s: the scale at its peak, the flash starting
  EXPECT_NEAR(go->transform()->localScale().x, 2.0f, 0.05f);
  EXPECT_NEAR(image->color().r, 0.5f, 0.05f);
  Step(6, 1.0 / 60.0);  // 0.2 s: the scale back, the flash at its peak
  EXPECT_NEAR(go->transform()->localScale().x, 1.0f, 0.05f);
  EXPECT_NEAR(image->color().r, 1.0f, 0.05f);
  Step(12, 1.0 / 60.0);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1.0f);
  EXPECT_NEAR(image->color().r, 0.5f, 0.01f);
  EXPECT_EQ(player->PlayCount(), 1);
}

TEST_F(EffectPlayerTest, APlayCutShortStartsAgainFromTheRestNotFromWhereItWas) {
  player->Initialize();
  player->Play();
  Step(6, 1.0 / 60.0);
  // Taken again mid-play (a table upgrade moved things): the rest stays the true one.
  player->Initialize();
  EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1.0f);
  player->Play();
  Step(3, 1.0 / 60.0);
  player->Play();
  Step(30, 1.0 / 60.0);
  EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1.0f);
  EXPECT_NEAR(image->color().r, 0.5f, 0.01f);
  EXPECT_EQ(player->PlayCount(), 3);
}

TEST_F(EffectPlayerTest, TargetsGoneOrAnObjectDestroyedMidPlayEndQuietly) {
  player->Play();  // not initialised yet: it takes the rest first
  Step(3, 1.0 / 60.0);
  GameObject::DestroyImmediate(go);
  Step(30, 1.0 / 60.0);
  EXPECT_TRUE(rt->errors().empty());
}

}  // namespace
