/*
 * Checks how the builder turns the sprites, particles and masks of the loaded scenes into an
 * ordered list of draw commands. The fixture supplies a tagged main camera, a shared sprite and
 * the builder; tests create renderers, call Build() and inspect order, corners, texture
 * coordinates and colours. Draw-list pixels start at the top left with y running down, so world y
 * is flipped. At the default 720 x 1280 screen one world unit is one pixel and the world origin
 * lands on (360, 640).
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/SpriteMask.h"
#include "harness/EngineFixture.h"

using namespace engine;

namespace {

// World units are design pixels here; these sprites are made at 100 pixels per unit and scaled up.
class DrawListBuilderTest : public engine::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
    camera->gameObject()->SetTag("MainCamera");
    camera->SetBackgroundColor(Color(0.1f, 0.2f, 0.3f, 1));
    // 100 pixels at 100 pixels per unit make a sprite one unit wide, so the scale of 40 in
    // MakeSprite() gives 40 units.
    sprite = std::make_shared<Sprite>("box", "box.png", 100, 100, Vector2{0.5f, 0.5f}, Vector4{}, 100.f);
  }

  // Uses whatever the sprite member holds at the time of the call, so a test can replace it first.
  // The scale is local: a child of another such sprite is scaled by 40 * 40.
  SpriteRenderer* MakeSprite(const std::string& name, Transform* parent = nullptr, SortingLayer layer = SortingLayer::Default,
                             int order = 0) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalScale({40, 40, 1});
    auto* r = go->AddComponent<SpriteRenderer>();
    r->SetSprite(sprite);
    r->SetSortingLayer(layer);
    r->SetSortingOrder(order);
    return r;
  }

  // Names of what the world commands were made from, in draw order.
  std::vector<std::string> DrawOrder() {
    std::vector<std::string> names;
    // Commands without a sprite, such as particles or the camera's background, are skipped, so
    // they never show up in the names.
    for (const DrawCommand& c : builder.Build().commands)
      if (auto* comp = dynamic_cast<const Component*>(c.source); comp && c.sprite) names.push_back(comp->gameObject()->name());
    return names;
  }

  Camera* camera = nullptr;
  std::shared_ptr<Sprite> sprite;
  DrawListBuilder builder;
};

void ExpectCorner(Vector2 actual, Vector2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f);
  EXPECT_NEAR(actual.y, expected.y, 0.01f);
}

TEST_F(DrawListBuilderTest, SortsByLayerThenOrderThenHierarchy) {
  // The layer outranks the order: "bg" with 100 is still drawn first and "fade" with -10 last.
  // Within a layer the order decides, and on a tie a parent comes before its children.
  MakeSprite("fade", nullptr, SortingLayer::FadeScreen, -10);
  MakeSprite("default-5", nullptr, SortingLayer::Default, 5);
  SpriteRenderer* parent = MakeSprite("parent", nullptr, SortingLayer::Default, 0);
  MakeSprite("child-b", parent->transform(), SortingLayer::Default, 0);
  SpriteRenderer* childA = MakeSprite("child-a", parent->transform(), SortingLayer::Default, 0);
  MakeSprite("bg", nullptr, SortingLayer::BG, 100);
  MakeSprite("popup", nullptr, SortingLayer::PopUp, 0);
  MakeSprite("ui", nullptr, SortingLayer::UI, 0);
  MakeSprite("default-neg", nullptr, SortingLayer::Default, -1);
  EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"bg", "default-neg", "parent", "child-b", "child-a", "default-5", "ui",
                                                   "popup", "fade"}));

  // Hierarchy order follows sibling order, not creation order.
  childA->transform()->SetAsFirstSibling();
  EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"bg", "default-neg", "parent", "child-a", "child-b", "default-5", "ui",
                                                   "popup", "fade"}));
}

TEST_F(DrawListBuilderTest, LeavesOutInactiveDisabledAndSpritelessRenderers) {
  MakeSprite("shown");
  // Each renderer from here on fails for one reason of its own, so a name that turns up in the
  // result points to the broken rule.
  MakeSprite("inactive")->gameObject()->SetActive(false);
  MakeSprite("disabled")->SetEnabled(false);
  MakeSprite("no-sprite")->SetSprite(nullptr);
  SpriteRenderer* parent = MakeSprite("hidden-parent");
  MakeSprite("under-hidden", parent->transform());
  parent->gameObject()->SetActive(false);
  MakeSprite("clear")->SetColor(Color(1, 1, 1, 0));
  // The camera shows x from -360 to 360, so a 40-unit sprite at 5000 is entirely outside.
  MakeSprite("off-screen")->transform()->SetPosition({5000, 0, 0});
  EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"shown"}));
}

TEST_F(DrawListBuilderTest, ScenesDrawInLoadOrder) {
  engine().scenes().Register("First", [this](Scene&) { MakeSprite("first"); });
  engine().scenes().Register("Second", [this](Scene&) { MakeSprite("second"); });
  MakeSprite("untitled");  // in the scene the run starts with
  // Both loads finish within the single step below and add to the starting scene, whose sprite is
  // still drawn.
  engine().scenes().LoadSceneAsync("First");
  engine().scenes().LoadSceneAsync("Second");
  Step();
  EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"untitled", "first", "second"}));
}

TEST_F(DrawListBuilderTest, PlacesSpritesThroughTheMainCamera) {
  Screen::SetResolution(405, 720);
  SpriteRenderer* r = MakeSprite("box");
  r->transform()->SetPosition({100, 200, 0});
  const DrawList& list = builder.Build();
  EXPECT_EQ(list.width, 405);
  EXPECT_EQ(list.height, 720);
  EXPECT_EQ(list.clearColor, Color(0.1f, 0.2f, 0.3f, 1)) << "a full-screen camera clears with its background";
  ASSERT_EQ(list.commands.size(), 1u);
  const DrawCommand& c = list.commands[0];
  // 40 units wide at 405/720 pixels per unit, centred on (100, 200) -> screen (259.3125, 247.5).
  const float k = 405.f / 720.f;
  const Vector2 centre{202.5f + 100 * k, 360 - 200 * k};
  // Corner 0 is the image's top left and corner 2 its bottom right. Half of 40 units is 20, or
  // 11.25 pixels, so corner 0 lies at (248.0625, 236.25).
  ExpectCorner(c.corners[0], {centre.x - 20 * k, centre.y - 20 * k});
  ExpectCorner(c.corners[2], {centre.x + 20 * k, centre.y + 20 * k});
  EXPECT_EQ(c.sprite, sprite.get());
  ExpectCorner(c.uvs[0], {0, 0});
  ExpectCorner(c.uvs[2], {1, 1});
}

TEST_F(DrawListBuilderTest, ASpriteSpansItsOwnPixelSizeInWorldUnits) {
  // The world camera shows one unit per design pixel: a 128 x 64 picture covers 128 x 64 of them.
  Screen::SetResolution(720, 1280);
  // Without a pivot and pixels per unit given, the sprite is centred and one pixel covers one
  // unit.
  sprite = std::make_shared<Sprite>("walker", "walker.svg", 128, 64);
  SpriteRenderer* r = MakeSprite("walker");
  r->transform()->SetLocalScale({1, 1, 1});
  r->transform()->SetPosition({100, -200, 0});
  const DrawCommand c = builder.Build().commands.at(0);
  // World y = -200 is below the centre, so it becomes 640 + 200 = 840 on screen; the corner is at
  // (396, 808).
  ExpectCorner(c.corners[0], {360 + 100 - 64, 640 + 200 - 32});
  ExpectCorner(c.corners[2], {360 + 100 + 64, 640 + 200 + 32});
}

TEST_F(DrawListBuilderTest, FlipsRotationAndPivot) {
  // The picture measures 1 x 0.5 units with its pivot in the middle of the bottom edge, which
  // makes a flip or turn about the wrong point visible.
  sprite = std::make_shared<Sprite>("foot", "foot.png", 100, 50, Vector2{0.5f, 0}, Vector4{}, 100.f);
  SpriteRenderer* r = MakeSprite("foot");
  r->transform()->SetLocalScale({1, 1, 1});
  const Vector2 centre{360, 640};
  {
    const DrawCommand c = builder.Build().commands.at(0);
    {
      SCOPED_TRACE("pivot at the bottom: the picture sits above the origin");
      ExpectCorner(c.corners[0], {centre.x - 0.5f, centre.y - 0.5f});
    }
    ExpectCorner(c.corners[2], {centre.x + 0.5f, centre.y});
  }
  // Flipping swaps the corners' positions while their numbers stay with the image: corner 0
  // remains the image's top left wherever it lands.
  r->SetFlipX(true);
  {
    const DrawCommand c = builder.Build().commands.at(0);
    {
      SCOPED_TRACE("the image's top-left lands on the right");
      ExpectCorner(c.corners[0], {centre.x + 0.5f, centre.y - 0.5f});
    }
    ExpectCorner(c.corners[1], {centre.x - 0.5f, centre.y - 0.5f});
  }
  // Each change is undone before the next, so every block tests one effect alone.
  r->SetFlipX(false);
  r->SetFlipY(true);
  {
    const DrawCommand c = builder.Build().commands.at(0);
    {
      SCOPED_TRACE("flipped about the pivot, below the origin");
      ExpectCorner(c.corners[0], {centre.x - 0.5f, centre.y + 0.5f});
    }
  }
  r->SetFlipY(false);
  r->transform()->SetLocalEulerAngles({0, 0, 90});
  {
    const DrawCommand c = builder.Build().commands.at(0);
    // Turned a quarter counter-clockwise: the image's top-left is now at the bottom-left.
    ExpectCorner(c.corners[0], {centre.x - 0.5f, centre.y + 0.5f});
    // The top right starts at (0.5, 0.5) from the pivot; a quarter turn takes it to (-0.5, 0.5),
    // which is up and to the left on screen.
    ExpectCorner(c.corners[1], {centre.x - 0.5f, centre.y - 0.5f});
  }
}

TEST_F(DrawListBuilderTest, AppliesMaterialTintAndTextureOffset) {
  SpriteRenderer* r = MakeSprite("scroll");
  r->SetColor(Color(1, 0.5f, 1, 0.5f));
  auto m = r->material();
  // Changing the returned material is enough; it need not be set on the renderer again.
  m->SetColor(Color(0.5f, 1, 1, 0.5f));
  m->SetMainTextureOffset({0.25f, 0.5f});
  const DrawCommand c = builder.Build().commands.at(0);
  // The two tints are multiplied channel by channel, alpha included: 0.5 * 0.5 = 0.25.
  EXPECT_EQ(c.color, Color(0.5f, 0.5f, 1, 0.25f));
  // The offset counts upwards but v runs down, so 0.5 is subtracted from v while 0.25 is added to
  // u. Results outside 0 to 1 are not wrapped here.
  ExpectCorner(c.uvs[0], {0.25f, -0.5f});
  ExpectCorner(c.uvs[2], {1.25f, 0.5f});
}

TEST_F(DrawListBuilderTest, CameraViewportLeavesBlackBars) {
  Screen::SetResolution(1536, 2048);
  camera->SetRect({0.125f, 0, 0.75f, 1});
  const DrawList& list = builder.Build();
  // When the camera covers part of the screen, the clear colour is black for the bars and the
  // background becomes a quad of its own.
  EXPECT_EQ(list.clearColor, Color::black());
  ASSERT_EQ(list.commands.size(), 1u);
  const DrawCommand& bg = list.commands[0];
  EXPECT_EQ(bg.sprite, nullptr);
  EXPECT_EQ(bg.color, camera->backgroundColor());
  // The column starts at 1536 * 0.125 = 192 and is 1152 pixels wide, so it ends at 1344.
  ExpectCorner(bg.corners[0], {192, 0});
  ExpectCorner(bg.corners[2], {1344, 2048});
}

TEST_F(DrawListBuilderTest, NothingButBlackWithoutACamera) {
  MakeSprite("box");
  GameObject::DestroyImmediate(camera->gameObject());
  const DrawList& list = builder.Build();
  EXPECT_EQ(list.clearColor, Color::black());
  EXPECT_TRUE(list.commands.empty());
}

TEST_F(DrawListBuilderTest, ParticlesDrawInTheirLayerAsSquares) {
  SpriteRenderer* under = MakeSprite("under", nullptr, SortingLayer::Default, 0);
  auto* ps = GameObject::Create("sparks")->AddComponent<ParticleSystem>();
  ps->SetSortingLayer(SortingLayer::Default);
  ps->SetSortingOrder(1);
  ps->SetRandomSeed(7);
  // With no speed and a single burst of three at time 0, all particles stay at the origin, so
  // their corners are known exactly.
  ps->SetStartSpeed(0);
  ps->SetStartSize(10);
  ps->SetRateOverTime(0);
  ps->SetBursts({{0, 3}});
  ps->Play();
  SpriteRenderer* over = MakeSprite("over", nullptr, SortingLayer::Default, 2);
  // The burst is emitted by the frame update, so a step has to come before Build().
  Step();
  const DrawList& list = builder.Build();
  ASSERT_EQ(list.commands.size(), 5u);
  EXPECT_EQ(list.commands[0].source, under);
  EXPECT_EQ(list.commands[4].source, over);
  for (int i = 1; i <= 3; ++i) {
    const DrawCommand& c = list.commands[static_cast<size_t>(i)];
    EXPECT_EQ(c.source, ps);
    EXPECT_EQ(c.sprite, nullptr);
    // Size 10 around (360, 640) reaches 5 pixels to each side.
    ExpectCorner(c.corners[0], {355, 635});
    ExpectCorner(c.corners[2], {365, 645});
  }
}

TEST_F(DrawListBuilderTest, InsideAMaskARendererTakesTheMasksShapeInItsOwnColour) {
  SpriteRenderer* target = MakeSprite("target");
  // 50 x 100 pixels are 0.5 x 1 units, and the target's scale of 40 makes them 20 x 40.
  auto outline = std::make_shared<Sprite>("outline", "outline.png", 50, 100, Vector2{0.5f, 0.5f}, Vector4{}, 100.f);
  auto* mask = target->gameObject()->AddComponent<SpriteMask>();
  mask->SetSprite(outline);
  SpriteRenderer* chip = MakeSprite("chip", target->transform());
  chip->transform()->SetLocalScale({0.5f, 0.5f, 1});  // 20 units square, inside the 20 x 40 outline
  chip->SetColor(Color(1, 0, 0, 0.5f));
  chip->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
  const DrawCommand* c = nullptr;
  // The pointer refers into the builder's list, so everything is read from it before Build() is
  // called again below.
  for (const DrawCommand& cmd : builder.Build().commands)
    if (cmd.source == chip) c = &cmd;
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->silhouette);
  EXPECT_EQ(c->sprite, outline.get());
  EXPECT_EQ(c->color, Color(1, 0, 0, 0.5f));
  ExpectCorner(c->corners[0], {350, 620});  // the outline: 20 x 40 units on the target
  ExpectCorner(c->corners[2], {370, 660});
  ASSERT_TRUE(c->clipped);
  // The chip is 0.5 * 40 = 20 units square around (360, 640), so its clip starts at (350, 630).
  // The mask's shape is drawn in full size and this clip limits it.
  EXPECT_EQ(c->clip, (Rect{350, 630, 20, 20})) << "cut to the chip's own square";

  mask->SetEnabled(false);
  for (const DrawCommand& cmd : builder.Build().commands) EXPECT_NE(cmd.source, chip) << "no mask: nothing to show inside";
}

TEST_F(DrawListBuilderTest, SteadySceneBuildsWithoutAllocating) {
  SpriteRenderer* root = MakeSprite("root");
  // Half of the sprites are children of the root and the orders cycle through 0, 1 and 2, so the
  // build has real sorting to do.
  for (int i = 0; i < 50; ++i) MakeSprite("s" + std::to_string(i), i % 2 ? root->transform() : nullptr, SortingLayer::Default, i % 3);
  auto* ps = GameObject::Create("sparks")->AddComponent<ParticleSystem>();
  ps->SetStartSpeed(0);
  ps->SetRateOverTime(0);
  ps->SetBursts({{0, 20}});
  // The long lifetime keeps the 20 particles alive, so both builds below see the same scene.
  ps->SetStartLifetime(100);
  Step(2);
  // This first build lets the buffers grow to the size they need. The counter starts after it, so
  // it sees just the repeated build.
  builder.Build();
  engine::testing::AllocationCounter counter;
  const DrawList& list = builder.Build();
  EXPECT_EQ(counter.count(), 0u);
  // The root, 50 sprites and 20 particles; the full-screen camera adds no background command.
  EXPECT_EQ(list.commands.size(), 71u);
}

}  // namespace
