/*
 * Checks that a player shakes its target transform about the place where it stood and puts it back
 * exactly. Shakes are added first, then PlayFeedbacks starts them and stepped frames move them.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/tween/FeedbackPlayer.h"
#include "harness/EngineFixture.h"

using namespace engine;

namespace {

class FeedbackPlayerTest : public engine::testing::EngineFixture {};

TEST_F(FeedbackPlayerTest, AShakeMovesItsTargetAndEndsWhereItBegan) {
  auto* root = GameObject::Create("Battler");
  auto* body = GameObject::Create("Body", root->transform());
  body->transform()->SetLocalPosition({10, 20, 0});
  auto* player = root->AddComponent<FeedbackPlayer>();
  FeedbackPlayer::PositionShake shake;
  shake.target = body->transform();
  shake.duration = 0.2f;
  shake.strength = 8;
  player->AddShake(shake);

  player->PlayFeedbacks();
  // Four frames are 0.067 s, well inside the 0.2 s shake.
  Step(4);
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_NE(body->transform()->localPosition(), (Vector3{10, 20, 0}));
  // Played again mid-shake: the first ends where it began, so shakes never add up.
  player->PlayFeedbacks();
  // Twenty frames are 0.33 s, enough for the second shake to run its full 0.2 s from the replay.
  Step(20);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_EQ(body->transform()->localPosition(), (Vector3{10, 20, 0}));
  EXPECT_EQ(root->transform()->localPosition(), (Vector3{0, 0, 0}));
}

TEST_F(FeedbackPlayerTest, ACopyShakesItsOwnTargetAndAGoneTargetIsSkipped) {
  auto* root = GameObject::Create("Battler");
  auto* body = GameObject::Create("Body", root->transform());
  auto* player = root->AddComponent<FeedbackPlayer>();
  FeedbackPlayer::PositionShake shake;
  shake.target = body->transform();
  player->AddShake(shake);
  // Instantiate points the copied shake at the copy's own Body, so playing the copy must leave the
  // original still.
  auto* copy = GameObject::Instantiate(*root);
  auto* copyBody = copy->transform()->Find("Body");
  ASSERT_NE(copyBody, nullptr);
  copy->GetComponent<FeedbackPlayer>()->PlayFeedbacks();
  Step(3);
  EXPECT_EQ(body->transform()->localPosition(), (Vector3{0, 0, 0}));
  EXPECT_NE(copyBody->localPosition(), (Vector3{0, 0, 0}));

  GameObject::DestroyImmediate(body);
  player->PlayFeedbacks();
  Step();
  // The only shake has lost its target, so nothing is left to play.
  EXPECT_FALSE(player->IsPlaying());
}

}  // namespace
