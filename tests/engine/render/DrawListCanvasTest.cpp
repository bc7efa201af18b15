/*
 * Sets up small scenes of canvases, UI graphics and world sprites, has DrawListBuilder turn them
 * into draw commands, and checks the order, colour, screen position, clipping and text data of
 * those commands. The fixture supplies a tagged main camera, a 100 x 100 sprite and the builder,
 * and its helpers create objects and then build the list afresh to look up what they drew.
 * Expected corners are screen pixels with y running down from the top left, while UI positions run
 * up from the centre at (360, 640). The last test checks that rebuilding an unchanged scene
 * allocates no memory.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InlineSprites.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDiagnostics.h"
#include "AllocationCounter.h"
#include "harness/EngineFixture.h"

using namespace engine;

namespace {

// The default screen is the 720 x 1280 design frame, so an overlay canvas unit is one pixel.
class DrawListCanvasTest : public engine::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    GameObject* go = GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    camera = go->AddComponent<Camera>();
    sprite = std::make_shared<Sprite>("box", "box.png", 100, 100);
  }

  // Returns the transform so that graphics can be parented straight to it. Layer and order are set
  // on overlay canvases too, which lets a test show that they do not pull an overlay below the
  // rest. Only a camera canvas is given the fixture's camera.
  Transform* MakeCanvas(const std::string& name, bool overlay, SortingLayer layer = SortingLayer::Default, int order = 0) {
    GameObject* go = GameObject::Create(name);
    auto* c = go->AddComponent<Canvas>();
    c->SetRenderMode(overlay ? Canvas::RenderMode::ScreenSpaceOverlay : Canvas::RenderMode::ScreenSpaceCamera);
    if (!overlay) c->SetWorldCamera(camera);
    c->SetSortingLayer(layer);
    c->SetSortingOrder(order);
    return go->transform();
  }

  // The RectTransform is added, sized and placed before the component T joins the object. With the
  // centred default used here, position is the offset of the rectangle's middle from its parent's
  // middle, y up.
  template <class T>
  T* Make(const std::string& name, Transform* parent, Vector2 position = {}, Vector2 size = {100, 100}) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return go->AddComponent<T>();
  }

  SpriteRenderer* MakeSprite(const std::string& name, SortingLayer layer, int order) {
    auto* r = GameObject::Create(name)->AddComponent<SpriteRenderer>();
    r->SetSprite(sprite);
    r->SetSortingLayer(layer);
    r->SetSortingOrder(order);
    r->transform()->SetLocalScale({100, 100, 1});
    return r;
  }

  // Builds the list anew on each call, so changes made to the scene since the last call show up.
  // The pointer refers to an entry of the builder's list, not to a copy. Only the first command of
  // a source is found, so sliced images and labels with pictures need their own loop. Null means
  // the source drew nothing, which several tests expect.
  const DrawCommand* CommandFrom(const Object* source) {
    for (const DrawCommand& c : builder.Build().commands)
      if (c.source == source) return &c;
    return nullptr;
  }

  // Names the game objects in draw order. Commands that come from a camera, or from no component
  // at all, are left out, since dynamic_cast gives null for both a null source and another type.
  // An object with several commands would be listed once for each.
  std::vector<std::string> Order() {
    std::vector<std::string> names;
    for (const DrawCommand& c : builder.Build().commands)
      if (auto* comp = dynamic_cast<const Component*>(c.source); comp && !dynamic_cast<const Camera*>(comp))
        names.push_back(comp->gameObject()->name());
    return names;
  }

  Camera* camera = nullptr;
  std::shared_ptr<Sprite> sprite;
  DrawListBuilder builder;
};

// Counts messages, not occurrences: the comparison adds 0 or 1, so a message holding the word
// twice still counts once.
int UiDiagnosticsMessagesWith(const std::string& word) {
  int n = 0;
  for (const std::string& m : Engine::Current().Service<UiDiagnostics>().messages()) n += m.find(word) != std::string::npos;
  return n;
}

// The tolerance of 0.01 serves both screen pixels and texture coordinates.
void ExpectNear(Vector2 a, Vector2 b) {
  EXPECT_NEAR(a.x, b.x, 0.01f);
  EXPECT_NEAR(a.y, b.y, 0.01f);
}

// Objects are created in an order unlike the expected one, so creation order alone cannot pass
// this test.
TEST_F(DrawListCanvasTest, CameraCanvasesSortAmongWorldRenderersAndOverlaysGoOnTop) {
  Make<Image>("overlay image", MakeCanvas("overlay", true, SortingLayer::BG, -100));
  Make<Image>("ui image", MakeCanvas("ui", false, SortingLayer::UI, 0));
  Make<Image>("ui+5 image", MakeCanvas("ui+5", false, SortingLayer::UI, 5));
  MakeSprite("popup sprite", SortingLayer::PopUp, 0);
  MakeSprite("ui sprite", SortingLayer::UI, 0);
  MakeSprite("default sprite", SortingLayer::Default, 100);
  // Layer decides first: the default sprite comes before the UI layer despite its order of 100.
  // Within UI, order 0 comes before 5, and at the tie on 0 the sprite precedes the canvas image
  // although the canvas was made earlier. The overlay is last despite its BG layer and order of
  // -100.
  EXPECT_EQ(Order(), (std::vector<std::string>{"default sprite", "ui sprite", "ui image", "ui+5 image", "popup sprite",
                                               "overlay image"}));
}

TEST_F(DrawListCanvasTest, ResolvesCanvasGroupAndGraphicAlpha) {
  Transform* canvas = MakeCanvas("c", true);
  auto* outer = Make<Image>("outer", canvas);
  outer->SetColor(Color(1, 0, 0, 0.5f));
  outer->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  auto* inner = Make<Image>("inner", outer->transform());
  inner->SetColor(Color(0, 1, 0, 0.8f));
  inner->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  auto* hidden = Make<Image>("hidden", canvas);
  hidden->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0);

  const DrawCommand* o = CommandFrom(outer);
  const DrawCommand* i = CommandFrom(inner);
  ASSERT_TRUE(o && i);
  // The graphic's own 0.5 times its group's 0.5.
  EXPECT_FLOAT_EQ(o->color.a, 0.25f);
  EXPECT_FLOAT_EQ(o->color.r, 1);
  // A child takes its own colour alpha, its own group and the parent's group: 0.8 * 0.5 * 0.5 =
  // 0.2. The alpha of the parent's colour does not pass down; if it did, the result would be 0.1.
  EXPECT_FLOAT_EQ(i->color.a, 0.8f * 0.5f * 0.5f);
  EXPECT_EQ(CommandFrom(hidden), nullptr) << "an invisible graphic draws nothing";
}

TEST_F(DrawListCanvasTest, AnImagesOwnMaterialTintsAndScrollsItAndTheSharedOneIsLeftAlone) {
  Transform* canvas = MakeCanvas("c", true);
  auto* scrolled = Make<Image>("scrolled", canvas);
  scrolled->SetSprite(sprite);
  auto* plain = Make<Image>("plain", canvas);
  plain->SetSprite(sprite);
  // Both images start on the same material, so the changes go to a copy. Writing through
  // material() directly would risk tinting the plain image as well.
  auto own = std::make_shared<Material>(*scrolled->material());
  own->SetMainTextureOffset({0.25f, 0.5f});
  own->SetColor(Color(1, 0.5f, 1, 0.5f));
  scrolled->SetMaterial(own);

  const DrawCommand* c = CommandFrom(scrolled);
  ASSERT_TRUE(c);
  // The offset's y runs up while v in the commands runs down from the top, so the offset is added
  // to u and subtracted from v. The top-left corner goes from (0, 0) to (0.25, -0.5) and the
  // bottom-right from (1, 1) to (1.25, 0.5). Values outside 0 to 1 are passed on unwrapped.
  ExpectNear(c->uvs[0], {0.25f, -0.5f});
  ExpectNear(c->uvs[2], {1.25f, 0.5f});
  EXPECT_EQ(c->color, Color(1, 0.5f, 1, 0.5f));
  const DrawCommand* p = CommandFrom(plain);
  ASSERT_TRUE(p);
  ExpectNear(p->uvs[0], {0, 0});
  EXPECT_EQ(p->color, Color::white());
}

TEST_F(DrawListCanvasTest, PlacesOverlayAndCameraCanvasesOnTheScreen) {
  auto* overlay = Make<Image>("overlay", MakeCanvas("o", true), {100, 200}, {50, 40});
  const DrawCommand* c = CommandFrom(overlay);
  ASSERT_TRUE(c);
  // Position (100, 200) puts the middle at (460, 440) on the screen, y being flipped. Half of 50 x
  // 40 on either side gives the top-left corner (435, 420) and the bottom-right (485, 460).
  ExpectNear(c->corners[0], {360 + 75, 640 - 220});
  ExpectNear(c->corners[2], {360 + 125, 640 - 180});
  EXPECT_EQ(c->sprite, nullptr) << "an image without a sprite is a plain colour";

  camera->transform()->SetPosition({1000, 0, -10});  // the canvas follows its camera
  auto* onCamera = Make<Image>("camera", MakeCanvas("c", false), {100, 200}, {50, 40});
  c = CommandFrom(onCamera);
  ASSERT_TRUE(c);
  // The same pixel as for the overlay image, although the camera now stands 1000 units to the
  // right of the origin.
  ExpectNear(c->corners[0], {360 + 75, 640 - 220});
}

TEST_F(DrawListCanvasTest, MasksClipTheirChildrenButNotThemselves) {
  Transform* canvas = MakeCanvas("c", true);
  auto* maskImage = Make<Image>("mask", canvas, {0, 0}, {200, 100});
  maskImage->gameObject()->AddComponent<Mask>();
  // Larger than the mask on all sides, so the clip has to come from the mask and not from the
  // child's own rectangle.
  auto* child = Make<Image>("child", maskImage->transform(), {0, 0}, {400, 400});
  auto* inner = Make<Image>("inner", child->transform(), {0, 0}, {10, 10});
  const DrawCommand* m = CommandFrom(maskImage);
  const DrawCommand* c = CommandFrom(child);
  const DrawCommand* i = CommandFrom(inner);
  ASSERT_TRUE(m && c && i);
  EXPECT_FALSE(m->clipped);
  ASSERT_TRUE(c->clipped);
  // The mask's rectangle in screen pixels: 200 x 100 around (360, 640) starts at x = 360 - 100 =
  // 260 and y = 640 - 50 = 590.
  EXPECT_EQ(c->clip, (Rect{260, 590, 200, 100}));
  // A grandchild gets the mask's clip unchanged, even though it is only 10 x 10 and lies wholly
  // inside.
  EXPECT_TRUE(i->clipped);
  EXPECT_EQ(i->clip, c->clip);
}

TEST_F(DrawListCanvasTest, LabelsBecomeTextCommandsOverTheirLayout) {
  auto* label = Make<Label>("label", MakeCanvas("c", true), {0, 0}, {400, 100});
  label->SetText("<color=#FF0000>赤</color> and plain");
  label->SetColor(Color(0, 0, 1, 0.5f));
  label->SetMaxVisibleCharacters(3);
  label->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  const DrawCommand* c = CommandFrom(label);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->kind, DrawCommand::Kind::Text);
  // Addresses are compared, not contents: the command refers to the label's own parsed text and
  // layout, so it is only good while the label keeps them.
  EXPECT_EQ(c->text, &label->parsedText());
  EXPECT_EQ(c->layout, &label->layout());
  EXPECT_EQ(c->visibleCharacters, 3);
  // The command's colour carries the group's alpha, 0.5 * 0.5 = 0.25, whereas textColor below is
  // the label's own colour without the group.
  EXPECT_FLOAT_EQ(c->color.a, 0.25f);
  EXPECT_EQ(c->textColor, Color(0, 0, 1, 0.5f));
  EXPECT_FLOAT_EQ(c->textScale, 1);
  // The layout's origin lies in the middle of the label's rectangle, which here is the middle of
  // the screen.
  const Vector3 origin = c->textToScreen.MultiplyPoint({0, 0});
  ExpectNear(origin, {360, 640});

  label->SetMaxVisibleCharacters(0);
  EXPECT_EQ(CommandFrom(label), nullptr) << "a typewriter that shows nothing draws nothing";
}

TEST_F(DrawListCanvasTest, InlineSpritesDrawAfterTheirTextAndMissingOnesAsPlaceholders) {
  // Knows one name only; the null answer for any other name is what leads to a placeholder.
  InlineSprites::Current().SetResolver([this](std::string_view name) -> std::shared_ptr<const Sprite> {
    return name == "coin" ? sprite : nullptr;
  });
  auto* label = Make<Label>("label", MakeCanvas("c", true), {0, 0}, {400, 100});
  label->SetFontSize(20);
  label->SetAlignment(TextAnchor::UpperLeft);
  label->SetText("ab<sprite name=\"coin\">c<sprite name=\"nowhere\">");
  std::vector<const DrawCommand*> quads;
  // Collects only the picture quads of the label, not its text command. The pointers refer to the
  // builder's list, so they are gathered again after every build.
  auto build = [&] {
    quads.clear();
    for (const DrawCommand& c : builder.Build().commands)
      if (c.source == label && c.kind == DrawCommand::Kind::Quad) quads.push_back(&c);
  };
  build();
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_EQ(quads[0]->sprite, sprite.get());
  // A square of the font size after "ab" (20 units in), standing on the first line.
  const TextLine& line = label->layout().lines.at(0);
  // At font size 20 the two letters take 10 units each.
  const float left = label->rectTransform()->rect().x + 20;
  // The label is the only graphic in the scene, so its text command is the first one, ahead of its
  // pictures. The square's top is 16 units above the baseline, which leaves 4 of its 20 units
  // below.
  const Vector3 topLeft = builder.list().commands[0].textToScreen.MultiplyPoint({left, line.baseline + 16});
  ExpectNear(quads[0]->corners[0], {topLeft.x, topLeft.y});
  ExpectNear(quads[0]->corners[2], {topLeft.x + 20, topLeft.y + 20});
  // The missing picture still gets a sprite, which carries the requested name but an empty path.
  ASSERT_TRUE(quads[1]->sprite);
  EXPECT_EQ(quads[1]->sprite->name(), "nowhere");
  EXPECT_TRUE(quads[1]->sprite->path().empty()) << "a placeholder, which the front end draws as a named box";
  EXPECT_EQ(UiDiagnosticsMessagesWith("nowhere"), 1);
  build();
  EXPECT_EQ(UiDiagnosticsMessagesWith("nowhere"), 1) << "told once";

  label->SetMaxVisibleCharacters(2);  // the typewriter has not reached the pictures yet
  build();
  EXPECT_TRUE(quads.empty());
  // A picture counts as one character. In a, b, coin, c, nowhere the coin is the third and the
  // missing one the fifth, so a limit of 3 shows just the coin.
  label->SetMaxVisibleCharacters(3);
  build();
  EXPECT_EQ(quads.size(), 1u);

  // A new source is asked again.
  auto gem = std::make_shared<Sprite>("gem", "gem.png", 50, 100);
  // Answers with the gem for every name, so the name that failed before must now resolve: its
  // earlier miss may not outlive the change of resolver.
  InlineSprites::Current().SetResolver([gem](std::string_view) { return gem; });
  label->SetMaxVisibleCharacters(99);
  build();
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_EQ(quads[1]->sprite, gem.get());
  // The 50 x 100 picture is scaled by 0.2 to fit the 20-unit square, giving 10 x 20.
  EXPECT_NEAR(quads[1]->corners[1].x - quads[1]->corners[0].x, 10, 0.01f) << "fitted in its square, shape kept";
}

TEST_F(DrawListCanvasTest, ShakingCharactersMoveOnTheirOwnAndTheRestHoldsStill) {
  auto* label = Make<Label>("label", MakeCanvas("c", true), {0, 0}, {400, 100});
  label->SetFontSize(40);
  label->SetText("calm <shake>NO !</shake>");
  // Returns copies, because the test compares commands from one build with those of later builds.
  auto commands = [&] {
    std::vector<DrawCommand> out;
    for (const DrawCommand& c : builder.Build().commands)
      if (c.source == label) out.push_back(c);
    return out;
  };
  std::vector<DrawCommand> a = commands();
  ASSERT_EQ(a.size(), 4u) << "the steady text, then N, O and ! (the space shows nothing)";
  EXPECT_EQ(a[0].textPart, DrawCommand::TextPart::Steady);
  const Affine2D still = a[0].textToScreen;
  // Character indexes in the text without its tags: "calm " takes 0 to 4, N is 5, O is 6, the
  // space is 7 and ! is 8.
  const int expected[] = {5, 6, 8};
  for (int i = 1; i < 4; ++i) {
    EXPECT_EQ(a[static_cast<size_t>(i)].textPart, DrawCommand::TextPart::Shaking);
    EXPECT_EQ(a[static_cast<size_t>(i)].firstCharacter, expected[i - 1]);
    // visibleCharacters is an end index counted from the start of the text, not a length, so first
    // + 1 draws exactly one character.
    EXPECT_EQ(a[static_cast<size_t>(i)].visibleCharacters, expected[i - 1] + 1);
    // The shake is measured against the steady text's transform and may reach at most 2 pixels on
    // each axis.
    const float dx = a[static_cast<size_t>(i)].textToScreen.tx - still.tx, dy = a[static_cast<size_t>(i)].textToScreen.ty - still.ty;
    EXPECT_LE(std::fabs(dx), 2.f);
    EXPECT_LE(std::fabs(dy), 2.f);
  }
  EXPECT_FALSE(a[1].textToScreen.tx == a[2].textToScreen.tx && a[1].textToScreen.ty == a[2].textToScreen.ty)
      << "each character goes its own way";

  // Over time the characters move; the steady text does not.
  bool moved = false;
  // Allows up to ten steps of 0.05 s and ends at the first change, so a character that holds its
  // offset for a few frames does not fail the test.
  for (int frame = 0; frame < 10 && !moved; ++frame) {
    engine().Step(0.05);
    std::vector<DrawCommand> b = commands();
    ASSERT_EQ(b.size(), 4u);
    EXPECT_EQ(b[0].textToScreen.tx, still.tx);
    moved = b[1].textToScreen.tx != a[1].textToScreen.tx || b[1].textToScreen.ty != a[1].textToScreen.ty;
  }
  EXPECT_TRUE(moved);

  label->SetText("calm");
  std::vector<DrawCommand> c = commands();
  ASSERT_EQ(c.size(), 1u);
  // Without shaking characters the text is one whole command marked All, not a Steady part with
  // nothing beside it.
  EXPECT_EQ(c[0].textPart, DrawCommand::TextPart::All);
}

TEST_F(DrawListCanvasTest, FilledAndSlicedImages) {
  Transform* canvas = MakeCanvas("c", true);
  auto* radial = Make<Image>("radial", canvas);
  radial->SetSprite(sprite);
  radial->SetType(Image::Type::Filled);
  radial->SetFillMethod(Image::FillMethod::Radial360);
  radial->SetFillAmount(0.3f);
  auto framed = std::make_shared<Sprite>("frame", "frame.png", 60, 60, Vector2{0.5f, 0.5f}, Vector4{10, 20, 10, 20});
  auto* sliced = Make<Image>("sliced", canvas, {0, 0}, {300, 200});
  sliced->SetSprite(framed);
  sliced->SetType(Image::Type::Sliced);

  // Both images are checked against this single build, so the list reference and the pointers
  // taken from it stay valid to the end of the test.
  const DrawList& list = builder.Build();
  int slicedQuads = 0;
  const DrawCommand* fan = nullptr;
  const DrawCommand* topLeft = nullptr;
  for (const DrawCommand& c : list.commands) {
    if (c.source == radial) fan = &c;
    // The counter moves only for the sliced image, since the source is tested first. With three
    // pieces to a row, 0 to 2 are the bottom row, 3 to 5 the middle and 6 is the top left.
    if (c.source == sliced && slicedQuads++ == 6) topLeft = &c;  // the mesh runs bottom row first
  }
  ASSERT_TRUE(fan);
  EXPECT_EQ(fan->kind, DrawCommand::Kind::Triangles);
  EXPECT_EQ(fan->vertexCount % 3, 0u);
  EXPECT_GE(fan->vertexCount, 3u);
  // Vertices lie in one array for the whole list, and a command names its range there. The check
  // is fatal because the next lines index into that array.
  ASSERT_LE(fan->firstVertex + fan->vertexCount, list.vertices.size());
  // The fan's first vertex is the image's centre, both on the screen and in the texture.
  ExpectNear(list.vertices[fan->firstVertex].position, {360, 640});
  ExpectNear(list.vertices[fan->firstVertex].uv, {0.5f, 0.5f});

  EXPECT_EQ(slicedQuads, 9);
  ASSERT_TRUE(topLeft);
  // The top-left piece keeps the border's pixel size and samples the sprite's top-left corner.
  ExpectNear(topLeft->corners[0], {210, 540});
  ExpectNear(topLeft->corners[2], {220, 560});
  ExpectNear(topLeft->uvs[0], {0, 0});
  // The 300 x 200 image starts at (210, 540), and its corner piece is 10 x 20 pixels like the
  // border. In the 60 x 60 picture that is 10/60 across and 20/60 down.
  ExpectNear(topLeft->uvs[2], {10.f / 60, 20.f / 60});
}

}  // namespace

namespace {

// The scene mixes a mask, plain and filled images and labels with colour tags, so the allocation
// check covers several paths through the builder.
TEST_F(DrawListCanvasTest, SteadyCanvasesBuildWithoutAllocating) {
  Transform* canvas = MakeCanvas("c", false, SortingLayer::UI);
  auto* mask = Make<Image>("mask", canvas, {0, 0}, {400, 400});
  mask->gameObject()->AddComponent<Mask>();
  for (int i = 0; i < 10; ++i) {
    // Rows are 30 units apart. The last one spans 220 to 320 above the centre, wholly outside the
    // mask, whose top is at 200.
    auto* image = Make<Image>("image", mask->transform(), {0, static_cast<float>(i) * 30});
    image->SetSprite(sprite);
    if (i % 2) {
      image->SetType(Image::Type::Filled);
      image->SetFillAmount(0.5f);
    }
    Make<Label>("label", image->transform())->SetText("<color=#FF0000>値段</color> 100 G");
  }
  builder.Build();
  builder.Build();
  // Created only after two builds, so that memory taken on first use is not counted and only the
  // steady state is measured.
  engine::testing::AllocationCounter counter;
  builder.Build();
  EXPECT_EQ(counter.count(), 0u);
}

}  // namespace
