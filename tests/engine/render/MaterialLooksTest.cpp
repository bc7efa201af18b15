/*
 * Checks how keywords and float properties on a material add silhouette commands around a picture,
 * and how strong those silhouettes are. Each drawing test puts a look on a renderer's or image's
 * own material, builds the draw list and reads the commands in order. Silhouettes behind the
 * picture come first, then the picture, then those over it, so the picture's index equals the
 * number of silhouettes behind it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialLooks.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "harness/EngineFixture.h"

using namespace engine;

namespace {

class MaterialLooksTest : public engine::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    auto* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
    camera->gameObject()->SetTag(Camera::MainCameraTag);
    // Stands back from the pictures, which stay at z = 0.
    camera->transform()->SetPosition({0, 0, -10});
    sprite = std::make_shared<Sprite>("body", "body.png", 100, 100, Vector2{0.5f, 0.5f}, Vector4{}, 1.f);
  }

  // Creates a new object on every call, so a test that calls it repeatedly must destroy the
  // earlier one to keep the command count right.
  SpriteRenderer* Body() {
    auto* r = GameObject::Create("Body")->AddComponent<SpriteRenderer>();
    r->SetSprite(sprite);
    return r;
  }

  // (silhouette?, alpha) of every command, in draw order.
  std::vector<std::pair<bool, float>> Commands() {
    std::vector<std::pair<bool, float>> out;
    for (const DrawCommand& c : builder.Build().commands) out.emplace_back(c.silhouette, c.color.a);
    return out;
  }

  std::shared_ptr<Sprite> sprite;
  DrawListBuilder builder;
};

TEST_F(MaterialLooksTest, KeywordsSwitchOnAndOffPerMaterialAndCopyWithIt) {
  Material m;
  EXPECT_FALSE(m.IsKeywordEnabled(MaterialLooks::OutlineKeyword));
  m.EnableKeyword(MaterialLooks::OutlineKeyword);
  // Enabling is not counted: after two enables a single disable switches the keyword off.
  m.EnableKeyword(MaterialLooks::OutlineKeyword);
  // Copied while the keyword is on. The later disable on the original must not reach the copy.
  const Material copy = m;
  m.DisableKeyword(MaterialLooks::OutlineKeyword);
  EXPECT_FALSE(m.IsKeywordEnabled(MaterialLooks::OutlineKeyword));
  EXPECT_TRUE(copy.IsKeywordEnabled(MaterialLooks::OutlineKeyword));
  // Name and property ID lead to the same keyword.
  EXPECT_TRUE(copy.IsKeywordEnabled(Material::PropertyToID(MaterialLooks::OutlineKeyword)));
}

// Each look adds silhouettes of the picture: glow and outline behind it, flashes over it.
TEST_F(MaterialLooksTest, EachLookDrawsItsSilhouettesAroundThePicture) {
  // Gives the number of silhouettes expected behind and over the picture. overAlpha is looked at
  // only when over is not 0.
  struct Case {
    const char* name;
    void (*set)(Material&);
    size_t behind;
    size_t over;
    float overAlpha;
  };
  // A hit flash's alpha is 20 times its blend: 0.03 gives 0.6, and 0.5 would give 10 but is capped
  // at 1. Brightness is used as it is. In the last case 8 outline and 2 glow silhouettes add up to
  // 10 behind.
  const Case cases[] = {
      {"none", [](Material&) {}, 0, 0, 0},
      {"zeroed", [](Material& m) { m.SetFloat(MaterialLooks::HitEffectBlend, 0); m.SetFloat(MaterialLooks::Brightness, 0); }, 0, 0, 0},
      {"outline", [](Material& m) { m.EnableKeyword(MaterialLooks::OutlineKeyword); }, 8, 0, 0},
      {"glow", [](Material& m) { m.SetFloat(MaterialLooks::Glow, 0.3f); }, 2, 0, 0},
      {"hit flash", [](Material& m) { m.SetFloat(MaterialLooks::HitEffectBlend, 0.03f); }, 0, 1, 0.6f},
      {"hit flash past white", [](Material& m) { m.SetFloat(MaterialLooks::HitEffectBlend, 0.5f); }, 0, 1, 1.0f},
      {"brightness", [](Material& m) { m.SetFloat(MaterialLooks::Brightness, 0.25f); }, 0, 1, 0.25f},
      {"all", [](Material& m) {
         m.EnableKeyword(MaterialLooks::OutlineKeyword);
         m.SetFloat(MaterialLooks::Glow, 1);
         m.SetFloat(MaterialLooks::Brightness, 0.5f);
       }, 10, 1, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SpriteRenderer* body = Body();
    // material() gives this renderer its own copy, so a look set in one case does not carry over
    // to the next through the default material.
    c.set(*body->material());
    const auto commands = Commands();
    // Fatal, because the indexing below relies on this count.
    ASSERT_EQ(commands.size(), c.behind + 1 + c.over);
    for (size_t k = 0; k < c.behind; ++k) EXPECT_TRUE(commands[k].first);
    EXPECT_FALSE(commands[c.behind].first);
    EXPECT_FLOAT_EQ(commands[c.behind].second, 1);
    if (c.over) {
      EXPECT_TRUE(commands.back().first);
      EXPECT_NEAR(commands.back().second, c.overAlpha, 1e-4f);
    }
    // Removed at once, so the next case's build does not find this body and count its commands
    // too.
    GameObject::DestroyImmediate(body->gameObject());
  }
}

TEST_F(MaterialLooksTest, AnOutlineSurroundsThePictureAndFadesWithIt) {
  SpriteRenderer* body = Body();
  body->SetColor({1, 1, 1, 0.5f});
  body->material()->EnableKeyword(MaterialLooks::OutlineKeyword);
  const DrawList& list = builder.Build();
  ASSERT_EQ(list.commands.size(), 9u);
  // The eight outline copies are drawn first, which leaves the picture at index 8.
  const DrawCommand& picture = list.commands[8];
  float minX = 1e9f, maxX = -1e9f;
  for (size_t k = 0; k < 8; ++k) {
    // The copies take the renderer's alpha of 0.5, so an outline fades along with its picture.
    EXPECT_FLOAT_EQ(list.commands[k].color.a, 0.5f);
    minX = std::min(minX, list.commands[k].corners[0].x);
    maxX = std::max(maxX, list.commands[k].corners[0].x);
  }
  // Compares the top-left corners of the copies with the picture's: the outermost ones are shifted
  // by exactly the outline width to the left and to the right. Only the horizontal spread is
  // checked.
  EXPECT_FLOAT_EQ(minX, picture.corners[0].x - MaterialLooks::OutlineWidth);
  EXPECT_FLOAT_EQ(maxX, picture.corners[0].x + MaterialLooks::OutlineWidth);
}

// The guard button's glow is on its image: UI pictures take the looks too, but only those with a
// material of their own.
TEST_F(MaterialLooksTest, ImagesWithTheirOwnMaterialTakeTheLooks) {
  auto* canvasGo = GameObject::Create("Canvas");
  auto* canvas = canvasGo->AddComponent<Canvas>();
  canvas->SetRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
  canvas->SetWorldCamera(Camera::main());
  // Both images are children of one canvas and draw in the order they are made, Plain before Lit.
  auto make = [&](const char* name) {
    auto* go = GameObject::Create(name, canvasGo->transform());
    go->AddComponent<RectTransform>()->SetSizeDelta({200, 200});
    auto* image = go->AddComponent<Image>();
    image->SetSprite(sprite);
    return image;
  };
  Image* plain = make("Plain");
  Image* lit = make("Lit");
  // A copy keeps the glow away from the material that Plain uses.
  auto own = std::make_shared<Material>(*lit->material());
  own->SetFloat(MaterialLooks::Glow, 0.3f);
  lit->SetMaterial(own);
  (void)plain;
  const auto commands = Commands();
  // One command for Plain, then two glow silhouettes and the picture for Lit.
  ASSERT_EQ(commands.size(), 4u);
  EXPECT_FALSE(commands[0].first);
  EXPECT_TRUE(commands[1].first);
  EXPECT_TRUE(commands[2].first);
  EXPECT_FALSE(commands[3].first);
}

}  // namespace
