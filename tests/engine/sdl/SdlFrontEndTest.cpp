/*
 * Runs the SDL front end offscreen and checks what it draws, how often it rasterises and how input
 * reaches the engine. Most tests build a small scene, advance it with Frame, and then read pixels
 * from a saved screenshot or counters from app->stats(). A picture or glyph may first be drawn
 * scaled and get a texture of its exact size once that size holds still, so many tests run two or
 * three frames before they look. Later tests push SDL events by hand, or use the glyph cache, font
 * set and font locator directly.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/render/BackButton.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sdl/FontLocator.h"
#include "engine/sdl/SdlApp.h"
#include "engine/sdl/SdlFontSet.h"
#include "engine/sdl/SdlGlyphCache.h"
#include "engine/sdl/SdlTextMetrics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InlineSprites.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteMask.h"
#include "harness/EngineFixture.h"

using namespace engine;

namespace {

struct Rgb {
  int r, g, b;
};

// A headless front end over a test runtime: 405 x 720 offscreen, the default window.
class SdlFrontEndTest : public engine::testing::EngineFixture {
 protected:
  // The app is built on the runtime that the base fixture makes, so it is created after it here
  // and dropped before it in TearDown.
  void SetUp() override {
    EngineFixture::SetUp();
    sdl::SdlApp::Options o;
    o.offscreen = true;
    app = std::make_unique<sdl::SdlApp>(engine(), o);
    dir = rt->dataDir();
  }
  void TearDown() override {
    app.reset();
    EngineFixture::TearDown();
  }

  // Events are pumped before the step, so an event pushed ahead of this call is known to the
  // components stepped in the same frame.
  void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) {
      app->PumpEvents();
      Step();
    }
  }

  Camera* MakeCamera(Color background) {
    GameObject* go = GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    auto* c = go->AddComponent<Camera>();
    c->SetBackgroundColor(background);
    return c;
  }

  Transform* MakeOverlayCanvas() {
    GameObject* go = GameObject::Create("Canvas");
    go->AddComponent<Canvas>()->SetRenderMode(Canvas::RenderMode::ScreenSpaceOverlay);
    return go->transform();
  }

  template <class T>
  T* MakeGraphic(Transform* parent, Vector2 position, Vector2 size) {
    GameObject* go = GameObject::Create("graphic", parent);
    // Within this method rt is the new RectTransform and hides the fixture's runtime of the same
    // name.
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return go->AddComponent<T>();
  }

  // The screenshot's pixel at (x, y) from the top-left.
  Rgb Pixel(int x, int y) {
    // One fixed file, overwritten by each call, so every pixel a test asks for costs a whole
    // screenshot.
    const auto path = dir / "shot.png";
    std::string error;
    EXPECT_TRUE(app->Screenshot(path, &error)) << error;
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    EXPECT_NE(loaded, nullptr) << IMG_GetError();
    // The test has already failed at this point; the -1 channels only keep the null surface from
    // being used.
    if (!loaded) return {-1, -1, -1};
    // The loader may return another pixel layout. In RGBA32 the bytes lie in memory as red, green,
    // blue, alpha, which is what the indexing below relies on.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    lastWidth = s->w;
    lastHeight = s->h;
    // Rows are pitch bytes apart, which can be more than four times the width. x and y are not
    // checked, so they must lie inside the screenshot.
    const auto* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    Rgb out{p[0], p[1], p[2]};
    SDL_FreeSurface(s);
    return out;
  }

  std::filesystem::path WriteFile(const std::string& name, const std::string& bytes) {
    auto path = dir / name;
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // its path is handed out.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  // A square PNG of one colour in the data folder; null when it cannot be written.
  std::shared_ptr<Sprite> SolidPng(const std::string& name, int size, Rgb c) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, static_cast<Uint8>(c.r), static_cast<Uint8>(c.g), static_cast<Uint8>(c.b), 255));
    const auto path = dir / (name + ".png");
    const bool ok = IMG_SavePNG(s, path.string().c_str()) == 0;
    SDL_FreeSurface(s);
    return ok ? std::make_shared<Sprite>(name, path, size, size) : nullptr;
  }

  std::unique_ptr<sdl::SdlApp> app;
  std::filesystem::path dir;
  int lastWidth = 0, lastHeight = 0;
};

// The tolerance applies to each channel separately and leaves room for rounding in blending and
// scaling.
void ExpectColor(Rgb actual, Rgb expected, int tolerance = 3) {
  EXPECT_NEAR(actual.r, expected.r, tolerance);
  EXPECT_NEAR(actual.g, expected.g, tolerance);
  EXPECT_NEAR(actual.b, expected.b, tolerance);
}

TEST_F(SdlFrontEndTest, TheScreenIsTheDesignFrameScaledIntoTheWindow) {
  // At 0.5625 pixels per design unit this is a frame of 720 x 1280 units, the measure behind the
  // positions and sizes in the tests below.
  EXPECT_EQ(app->screenWidth(), 405);
  EXPECT_EQ(app->screenHeight(), 720);
  EXPECT_EQ(Screen::width(), 405);
  EXPECT_EQ(Screen::height(), 720);
  MakeCamera(Color(1, 0, 0));
  Frame();
  ExpectColor(Pixel(0, 0), {255, 0, 0});
  EXPECT_EQ(lastWidth, 405);
  EXPECT_EQ(lastHeight, 720);
}

TEST_F(SdlFrontEndTest, DrawsCanvasImagesWithTheirResolvedAlpha) {
  MakeCamera(Color(0, 0, 0));
  Transform* canvas = MakeOverlayCanvas();
  // 200 x 200 design units in the middle: 112.5 pixels on the 405 x 720 screen.
  auto* opaque = MakeGraphic<Image>(canvas, {0, 200}, {200, 200});
  opaque->SetColor(Color(0, 0, 1));
  auto* half = MakeGraphic<Image>(canvas, {0, -200}, {200, 200});
  half->SetColor(Color(1, 1, 1, 0.5f));
  // The two alphas multiply: 0.5 times 0.5 is 0.25, and white at a quarter over black gives about
  // 64 in each channel.
  half->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  Frame();
  // Design y grows upwards and screenshot y downwards, so the image at +200 units is found 112
  // pixels above the middle row, 360.
  ExpectColor(Pixel(202, 360 - 112), {0, 0, 255});
  ExpectColor(Pixel(202, 360 + 112), {64, 64, 64}, 4);
  ExpectColor(Pixel(202, 360), {0, 0, 0});
  // The image reaches 56.25 pixels from its centre, so 60 is just past its edge.
  ExpectColor(Pixel(202, 360 - 112 - 60), {0, 0, 0});  // nothing outside the image
}

TEST_F(SdlFrontEndTest, AFillReachingPastTheScreensEdgeReachesIt) {
  auto picture = SolidPng("white", 16, {255, 255, 255});
  ASSERT_NE(picture, nullptr);
  MakeCamera(Color(0, 0, 0));
  Transform* canvas = MakeOverlayCanvas();
  auto* bar = MakeGraphic<Image>(canvas, {0, 0}, {100, 100});
  bar->SetColor(Color(0, 0, 1));
  struct Case {
    const char* name;
    Vector2 position, size;
    int x, y;  // the screen's last pixel on that side
  };
  // Fractional screen places (design units are 0.5625 pixels), each bar 30 units past its edge.
  const Case cases[] = {
      {"bottom", {0.7f, -620.3f}, {300, 100}, 202, 719},
      {"top", {0.7f, 620.3f}, {300, 100}, 202, 0},
      {"left", {-350.3f, 0.7f}, {100, 300}, 0, 360},
      {"right", {350.3f, 0.7f}, {100, 300}, 404, 360},
  };
  for (bool textured : {false, true}) {
    // Without a sprite the image is a plain block of its colour. The white picture tinted with the
    // same blue must give the same pixels.
    bar->SetSprite(textured ? picture : nullptr);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (textured ? ", a picture" : ", a colour"));
      // The bottom bar spans -670.3 to -570.3 units while the screen ends at -640, so the last row
      // of pixels has to be covered however the fractional edge is rounded.
      bar->rectTransform()->SetAnchoredPosition(c.position);
      bar->rectTransform()->SetSizeDelta(c.size);
      Frame(3);  // drawn scaled, then at its exact size
      ExpectColor(Pixel(c.x, c.y), {0, 0, 255});
    }
  }
}

TEST_F(SdlFrontEndTest, GlyphsAreRasterisedOncePerSizeWhateverTheTextDoes) {
  MakeCamera(Color(0, 0, 0));
  Transform* canvas = MakeOverlayCanvas();
  auto* label = MakeGraphic<Label>(canvas, {0, 0}, {600, 100});
  label->SetText("お店 <color=#FF0000>Shop</color>");
  label->SetFontSize(48);
  Frame();
  const uint64_t first = app->stats().glyphRasterizations;
  // The seven are お, 店, the space, S, h, o and p. The colour tag is markup and adds none.
  EXPECT_EQ(first, 7u) << "each character once, the space too";
  Frame(5);
  EXPECT_EQ(app->stats().glyphRasterizations, first) << "nothing changed";
  label->SetColor(Color(1, 1, 1, 0.3f));
  label->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  Frame(2);
  EXPECT_EQ(app->stats().glyphRasterizations, first) << "alpha is applied when drawing";
  label->SetText("お店 <color=#FF0000>Shop!</color>");
  Frame(2);
  EXPECT_EQ(app->stats().glyphRasterizations, first + 1) << "only the new character";
  label->SetText("<color=#00FF00>Shop</color> お店!");
  // Only S and h are shown now, and both were rasterised at this size before.
  label->SetMaxVisibleCharacters(2);
  Frame();
  EXPECT_EQ(app->stats().glyphRasterizations, first + 1) << "moved, recoloured and typed out: all seen before";
  // Glyphs are kept per size, so S and h are needed again at 24. With the earlier "!" that makes
  // three more than at first.
  label->SetFontSize(24);
  Frame();
  EXPECT_EQ(app->stats().glyphRasterizations, first + 3) << "a new size, the two characters shown";

  // A counter changing every frame settles once its digits have been seen.
  label->SetMaxVisibleCharacters(1000);
  for (int i = 0; i < 10; ++i) {
    label->SetText(std::to_string(i));
    Frame();
  }
  const uint64_t digits = app->stats().glyphRasterizations;
  // The numbers run 370, 629 and so on. All ten digits have been drawn at this size by now, so the
  // count must stand still.
  for (int i = 10; i < 200; i += 7) {
    label->SetText(std::to_string(i * 37));
    Frame();
  }
  EXPECT_EQ(app->stats().glyphRasterizations, digits);
  EXPECT_LE(app->stats().textCacheBytes, sdl::SdlGlyphCache::DefaultBudget);
}

TEST_F(SdlFrontEndTest, LabelTextIsDrawnInItsRunColours) {
  MakeCamera(Color(0, 0, 0));
  Transform* canvas = MakeOverlayCanvas();
  auto* label = MakeGraphic<Label>(canvas, {0, 0}, {700, 200});
  label->SetText("<color=#00FF00>■■■</color>");
  label->SetFontSize(160);
  label->SetAlignment(TextAnchor::MiddleCenter);
  // 480 design units of squares: 270 pixels across the middle of the screen.
  struct Case {
    const char* name;
    Vector2 position;
    float degrees;
    int x, y;  // a pixel inside a square
  };
  // In the left-edge row -300 units are 168.75 pixels, which puts the label's middle near x 34.
  // Pixel 30 is thus inside the centre square, while much of the line lies off the screen.
  const Case cases[] = {
      {"as placed", {0, 0}, 0, 202, 360},
      {"turned a quarter", {0, 0}, 90, 202, 360},
      {"turned a little", {0, 0}, 10, 202, 360},
      {"hanging over the left edge", {-300, 0}, 0, 30, 360},
      {"hanging over the bottom, turned", {0, -630}, 90, 202, 710},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    label->rectTransform()->SetAnchoredPosition(c.position);
    label->transform()->SetLocalEulerAngles({0, 0, c.degrees});
    Frame();
    ExpectColor(Pixel(c.x, c.y), {0, 255, 0}, 10);
  }
}

TEST_F(SdlFrontEndTest, InlineSpritesAreDrawnInTheirLineAndUnknownOnesAsPlaceholders) {
  const auto path = WriteFile("coin.svg",
                              "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64'>"
                              "<rect width='64' height='64' fill='#00ff00'/></svg>");
  auto coin = std::make_shared<Sprite>("coin", path, 64, 64);
  // The lambda holds its own share of the sprite, so the coin stays alive as long as the resolver
  // does. A null answer is what makes a name unknown.
  InlineSprites::Current().SetResolver([coin](std::string_view name) { return name == "coin" ? coin : nullptr; });
  MakeCamera(Color(0, 0, 0));
  Transform* canvas = MakeOverlayCanvas();
  for (auto [y, name] : {std::pair{300.f, "coin"}, std::pair{-300.f, "nowhere"}}) {
    auto* label = MakeGraphic<Label>(canvas, {0, y}, {700, 300});
    label->SetFontSize(200);
    label->SetAlignment(TextAnchor::MiddleCenter);
    label->SetText(std::string("<sprite name=\"") + name + "\">");
  }
  ::testing::internal::CaptureStderr();
  // Two frames, so that a message repeated on each draw would show up in the captured text.
  Frame(2);
  const std::string err = ::testing::internal::GetCapturedStderr();
  // 300 design units are 169 pixels: the pictures sit around (202, 360 -/+ 169).
  ExpectColor(Pixel(202, 360 - 169), {0, 255, 0}, 10);
  const Rgb p = Pixel(202 - 40, 360 + 169 - 40);  // inside the box, off the caption
  // The placeholder is tested as a kind of magenta, with plenty of red and blue and hardly any
  // green, and not as one exact colour.
  EXPECT_GT(p.r, 100);
  EXPECT_LT(p.g, 30);
  EXPECT_GT(p.b, 100);
  EXPECT_NE(err.find("\"nowhere\""), std::string::npos) << err;
  // The inner search finds the first mention, and the outer one starts a character later and must
  // find no second.
  EXPECT_EQ(err.find("\"nowhere\"", err.find("\"nowhere\"") + 1), std::string::npos) << "reported once: " << err;
}

TEST_F(SdlFrontEndTest, ShakingCharactersMoveWithoutBeingRasterisedAgain) {
  MakeCamera(Color(0, 0, 0));
  Transform* canvas = MakeOverlayCanvas();
  auto* label = MakeGraphic<Label>(canvas, {0, 0}, {700, 200});
  label->SetFontSize(80);
  label->SetText("<shake>WOW</shake> ok");
  Frame();
  const uint64_t first = app->stats().glyphRasterizations;
  // W, O, the space, o and k: W occurs twice but counts once, while capital O and small o are
  // different characters.
  EXPECT_EQ(first, 5u) << "each character once, shaking or not";
  Frame(30);  // half a second: the characters have jumped about ten times
  EXPECT_EQ(app->stats().glyphRasterizations, first);
}

TEST_F(SdlFrontEndTest, SvgSpritesAreRasterisedPerSizeStepThenAtTheSizeTheyHold) {
  const auto path = WriteFile("square.svg",
                              "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>"
                              "<rect width='100' height='100' fill='#00ff00'/></svg>");
  auto sprite = std::make_shared<Sprite>("square", path, 100, 100);
  MakeCamera(Color(0, 0, 0));
  auto* r = GameObject::Create("square")->AddComponent<SpriteRenderer>();
  r->SetSprite(sprite);
  auto scaleTo = [&](float s) { r->transform()->SetLocalScale({s, s, 1}); };
  // 100 world units (its own 100 pixels) are 56.25 screen pixels. A tween growing it a pixel a
  // frame stays in one size step.
  for (float s : {1.f, 1.02f, 1.036f, 1.051f}) {
    scaleTo(s);
    Frame();
  }
  // The four sizes are 56.25, 57.4, 58.3 and 59.1 pixels. None was held for two frames, so one
  // texture served them all, scaled.
  EXPECT_EQ(app->stats().spriteRasterizations, 1u);
  Frame();  // held still for a second frame: rasterised at exactly its size
  EXPECT_EQ(app->stats().spriteRasterizations, 2u);
  Frame(5);
  EXPECT_EQ(app->stats().spriteRasterizations, 2u);
  scaleTo(4);
  Frame(3);
  EXPECT_EQ(app->stats().spriteRasterizations, 4u) << "a new size step, then that exact size";
  scaleTo(1.051f);
  Frame(3);
  EXPECT_EQ(app->stats().spriteRasterizations, 4u) << "both earlier textures are still cached";
  ExpectColor(Pixel(202, 360), {0, 255, 0});
  // The square is about 59 pixels wide again and reaches 30 from the centre, so 40 is outside. At
  // scale 4 this pixel would have been green.
  ExpectColor(Pixel(202 - 40, 360), {0, 0, 0});
}

TEST_F(SdlFrontEndTest, FlippedAndTurnedSpritesLandWhereTheyArePlaced) {
  // Red on the left half, blue on the right.
  const auto path = WriteFile("halves.svg",
                              "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='50'>"
                              "<rect width='50' height='50' fill='#ff0000'/><rect x='50' width='50' height='50' fill='#0000ff'/></svg>");
  MakeCamera(Color(0, 0, 0));
  auto* r = GameObject::Create("halves")->AddComponent<SpriteRenderer>();
  r->SetSprite(std::make_shared<Sprite>("halves", path, 100, 50));
  r->transform()->SetLocalScale({4, 4, 1});  // 400 x 200 units: 225 x 112.5 pixels
  struct Case {
    const char* name;
    bool flipX;
    float degrees;
    Vector2 redAt, blueAt;  // offsets from the screen centre, pixels, y down
  };
  // Angles turn counter-clockwise as seen on the screen, so at 90 degrees the left, red half
  // swings to the bottom, which is +60 with y down. A flip comes before the turn: red is first
  // moved to the right and then swings to the top.
  const Case cases[] = {
      {"as drawn", false, 0, {-60, 0}, {60, 0}},
      {"flipped", true, 0, {60, 0}, {-60, 0}},
      {"turned a quarter counter-clockwise", false, 90, {0, 60}, {0, -60}},
      {"flipped and turned", true, 90, {0, -60}, {0, 60}},
      {"upside down", false, 180, {60, 0}, {-60, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    r->SetFlipX(c.flipX);
    r->transform()->SetLocalEulerAngles({0, 0, c.degrees});
    // The colours are checked after each frame, so the scaled picture and the exact one must both
    // land in the right place.
    for (int frames = 0; frames < 3; ++frames) {  // drawn scaled first, then at its exact size
      Frame();
      ExpectColor(Pixel(202 + static_cast<int>(c.redAt.x), 360 + static_cast<int>(c.redAt.y)), {255, 0, 0});
      ExpectColor(Pixel(202 + static_cast<int>(c.blueAt.x), 360 + static_cast<int>(c.blueAt.y)), {0, 0, 255});
    }
  }
}

TEST_F(SdlFrontEndTest, AColourPatchInsideASpriteMaskTakesTheMasksShape) {
  const auto path = WriteFile("disc.svg",
                              "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>"
                              "<circle cx='50' cy='50' r='50' fill='#123456'/></svg>");
  MakeCamera(Color(0, 0, 0));
  GameObject* target = GameObject::Create("target");
  target->transform()->SetLocalScale({4, 4, 1});  // 400 units: 225 pixels
  target->AddComponent<SpriteMask>()->SetSprite(std::make_shared<Sprite>("disc", path, 100, 100));
  // As a child of the target the chip inherits its scale of 4, so its square covers the same 225
  // pixels as the disc's bounds.
  auto* chip = GameObject::Create("chip", target->transform())->AddComponent<SpriteRenderer>();
  chip->SetSprite(std::make_shared<Sprite>("square", WriteFile("square.svg",
                                                                "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>"
                                                                "<rect width='100' height='100' fill='#ffffff'/></svg>"),
                                           100, 100));
  chip->SetColor(Color(1, 0, 0));
  chip->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
  Frame(3);
  // The chip's red arrives untouched: the mask gives its shape, while its own fill colour does not
  // show.
  ExpectColor(Pixel(202, 360), {255, 0, 0});
  // 105 pixels each way stays within the square's half side of 112.5, but is about 148 from the
  // centre along the diagonal, beyond the disc's radius of 112.5.
  ExpectColor(Pixel(202 - 105, 360 - 105), {0, 0, 0});  // outside the disc, inside the chip's square
}

TEST_F(SdlFrontEndTest, AMissingSpriteShowsAPlaceholderAndIsReportedOnce) {
  MakeCamera(Color(0, 0, 0));
  // No file is written under this path, so loading it has to fail.
  auto sprite = std::make_shared<Sprite>("gone", dir / "gone.png", 100, 100);
  auto* r = GameObject::Create("gone")->AddComponent<SpriteRenderer>();
  r->SetSprite(sprite);
  r->transform()->SetLocalScale({3, 3, 1});
  ::testing::internal::CaptureStderr();
  Frame(3);
  const std::string err = ::testing::internal::GetCapturedStderr();
  // Counts the sprite once, although it was drawn in each of the three frames.
  EXPECT_EQ(app->stats().missingSprites, 1);
  EXPECT_NE(err.find("\"gone\""), std::string::npos) << err;
  EXPECT_EQ(err.find("\"gone\"", err.find("\"gone\"") + 1), std::string::npos) << "reported once: " << err;
  // 300 units are 168.75 pixels, so the box reaches 84 from the centre and 70 each way is close to
  // its corner.
  const Rgb p = Pixel(202 - 70, 360 - 70);  // inside the box, off the caption
  EXPECT_GT(p.r, 100);
  EXPECT_LT(p.g, 30);
  EXPECT_GT(p.b, 100);
}

TEST_F(SdlFrontEndTest, ScrolledTexturesRepeat) {
  // Left half red, right half blue; scrolled by half its width the halves swap.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 0, 255));
  SDL_Rect right{32, 0, 32, 64};
  SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 0, 0, 255, 255));
  const auto path = dir / "halves.png";
  ASSERT_EQ(IMG_SavePNG(s, path.string().c_str()), 0);
  SDL_FreeSurface(s);
  MakeCamera(Color(0, 0, 0));
  auto* r = GameObject::Create("halves")->AddComponent<SpriteRenderer>();
  r->SetSprite(std::make_shared<Sprite>("halves", path, 64, 64));
  r->transform()->SetLocalScale({10, 10, 1});  // 640 units: 360 pixels wide
  Frame();
  // Each half is 180 pixels wide on the screen, so 90 to either side of the centre is the middle
  // of a half.
  ExpectColor(Pixel(202 - 90, 360), {255, 0, 0});
  ExpectColor(Pixel(202 + 90, 360), {0, 0, 255});
  // The offset is a fraction of the texture, so 0.5 moves it by 32 of its 64 pixels. The right
  // half then reads past the texture's edge and shows red only if the texture repeats.
  r->material()->SetMainTextureOffset({0.5f, 0});
  Frame();
  ExpectColor(Pixel(202 - 90, 360), {0, 0, 255});
  ExpectColor(Pixel(202 + 90, 360), {255, 0, 0});
}

#if defined(MARQUET_SANITIZED)
// The sanitizer holds freed memory back for a while, so what was let go still counts.
constexpr bool kFreedMemoryLingers = true;
#else
// The font set test reads this and checks its memory peak only when it is false.
constexpr bool kFreedMemoryLingers = false;
#endif

// Resets the process's peak resident memory (clear_refs "5"); -1 where the kernel cannot.
long ResetPeakMemory() {
  // The flush sends the write to the kernel inside the condition, so a refusal shows in the
  // stream's state. Left in the buffer, it would fail unnoticed when the stream closes.
  std::ofstream f("/proc/self/clear_refs");
  if (!(f << "5" << std::flush)) return -1;
  return 0;
}
// A field of /proc/self/status in KiB (VmRSS: now, VmHWM: the peak since the reset).
long StatusKb(const char* field) {
  std::ifstream f("/proc/self/status");
  std::string line;
  // stol skips the blanks after the field's name and stops at the unit, so "VmRSS:   1234 kB"
  // gives 1234. A missing file or field gives -1.
  while (std::getline(f, line))
    if (line.rfind(field, 0) == 0) return std::stol(line.substr(std::strlen(field)));
  return -1;
}

TEST_F(SdlFrontEndTest, HugeSizesDrawWithinBoundedMemory) {
  auto chip = SolidPng("chip", 8, {0, 255, 0});
  ASSERT_NE(chip, nullptr);
  MakeCamera(Color(0, 0, 0));
  Transform* canvas = MakeOverlayCanvas();
  struct Case {
    const char* name;
    std::function<GameObject*()> make;
    int centre = -1;  // what covers the middle of the screen: -1 not checked, else 0xRRGGBB
  };
  const Case cases[] = {
      {"a size far above the bound", [&] {
         auto* l = MakeGraphic<Label>(canvas, {0, 0}, {600, 400});
         // 100000 units would be 56250 pixels on this screen, so glyphs of that size must not be
         // rasterised as asked.
         l->SetText("<size=100000>ab");
         return l->gameObject();
       }},
      {"a big size in a scaled parent", [&] {
         auto* parent = GameObject::Create("scaled", canvas)->AddComponent<RectTransform>();
         parent->SetSizeDelta({600, 400});
         // 2000 units times 8 come to 9000 pixels on the screen, so the size in the text alone
         // does not tell how large the glyphs get.
         parent->SetLocalScale({8, 8, 1});
         auto* l = MakeGraphic<Label>(parent, {0, 0}, {600, 400});
         l->SetText("<size=2000>ab");
         // Returns the parent, so that destroying it at the end of the row takes the label along.
         return parent->gameObject();
       }},
      {"a turned colour patch", [&] {
         auto* image = MakeGraphic<Image>(canvas, {0, 0}, {600, 400});
         // This makes the patch 101250 pixels wide, of which the screen shows a tiny part. The
         // turn by 30 degrees means it can't be cut as an upright rectangle.
         image->transform()->SetLocalScale({300, 300, 1});
         image->transform()->SetLocalEulerAngles({0, 0, 30});
         return image->gameObject();
       },
       0xFFFFFF},
      {"a turned picture", [&] {
         auto* r = GameObject::Create("huge")->AddComponent<SpriteRenderer>();
         r->SetSprite(chip);
         // The 8-pixel picture becomes 1600000 units wide, so a texture of the size it has on the
         // screen would be far beyond the limit below.
         r->transform()->SetLocalScale({200000, 200000, 1});
         r->transform()->SetLocalEulerAngles({0, 0, 30});
         return r->gameObject();
       },
       0x00FF00},
  };
  // One frame before any measuring, so that what the first frame sets up is not charged to the
  // first row.
  Frame();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The peak belongs to the whole process and keeps its highest value, so it is reset for each
    // row. Where that is refused the whole test is skipped.
    if (ResetPeakMemory() < 0) GTEST_SKIP() << "this kernel keeps no resettable peak";
    const long before = StatusKb("VmRSS:");
    GameObject* go = c.make();
    ::testing::internal::CaptureStderr();
    Frame(2);
    ::testing::internal::GetCapturedStderr();
    const long peak = StatusKb("VmHWM:");
    // The helper counts in KiB, so the limit is 64 MiB above what was resident before the row's
    // object was made.
    EXPECT_LT(peak - before, 64 * 1024) << "KiB more at the peak";
    // Takes the packed colour apart, so 0x00FF00 becomes 0, 255, 0.
    if (c.centre >= 0) ExpectColor(Pixel(202, 360), {c.centre >> 16, (c.centre >> 8) & 0xFF, c.centre & 0xFF});
    // Gone at once and not at the end of a frame, so the next row starts without this object.
    GameObject::DestroyImmediate(go);
  }
}

TEST_F(SdlFrontEndTest, TheMouseIsThePointerWithTheOriginAtTheBottomLeft) {
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = SDL_PRESSED;
  e.button.x = 100;
  e.button.y = 200;
  // The queue takes a copy, so e can be changed and pushed again below.
  SDL_PushEvent(&e);
  Frame();
  EventSystem& events = EventSystem::Current();
  EXPECT_TRUE(events.pointerPressed());
  // SDL counts y from the top, so 200 down in a frame 720 high is 520 up from the bottom.
  EXPECT_EQ(events.pointerPosition(), Vector2(100, 520));
  e.type = SDL_MOUSEBUTTONUP;
  e.button.state = SDL_RELEASED;
  SDL_PushEvent(&e);
  Frame();
  EXPECT_FALSE(events.pointerPressed());
}

TEST_F(SdlFrontEndTest, FocusPausesEscapeIsBackAndClosingQuits) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  SDL_PushEvent(&e);
  Frame(2);
  EXPECT_TRUE(engine().isPaused());
  e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  SDL_PushEvent(&e);
  Frame(2);
  EXPECT_FALSE(engine().isPaused());

  int backs = 0;
  BackButton::Current().AddHandler([&] { ++backs; });
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_ESCAPE;
  SDL_PushEvent(&key);
  key.key.repeat = 1;  // a held key is one press
  SDL_PushEvent(&key);
  Frame();
  EXPECT_EQ(backs, 1);
  EXPECT_FALSE(engine().quitRequested());

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  // Run reports how many frames it ran: 1 of the 100 it was given.
  EXPECT_EQ(app->Run(100, true), 1) << "the run ends after the frame that saw the quit";
  EXPECT_TRUE(engine().quitRequested());
}

// Writes down what a game component sees of the run: its updates and the pause notices.
struct RunWatcher : Component {
  // Belongs to the test and must outlive the component. It has to be set before the first frame,
  // because the methods below use it without a null check.
  std::vector<std::string>* log = nullptr;
  // to_string writes six decimals, so a frame of 0.25 s reads "update 0.250000" and one in which
  // no time passes "update 0.000000".
  void Update() override { log->push_back("update " + std::to_string(Time::deltaTime())); }
  void OnApplicationPause(bool paused) override { log->push_back(paused ? "pause" : "resume"); }
};

TEST_F(SdlFrontEndTest, APausedWindowStepsNoFramesAndClosingPausesBeforeTheRunEnds) {
  std::vector<std::string> log;
  GameObject::Create("watcher")->AddComponent<RunWatcher>()->log = &log;
  app->RunFrame(0.25);
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_MINIMIZED;
  SDL_PushEvent(&e);
  // Five calls, but only the first runs an update, and with no time in it. The other four leave no
  // entry in the log.
  for (int i = 0; i < 5; ++i) app->RunFrame(0.25);
  EXPECT_TRUE(engine().isPaused());
  const double pausedAt = Time::time();
  EXPECT_EQ(log, (std::vector<std::string>{"update 0.250000", "pause", "update 0.000000"}))
      << "the notice goes out in a frame of no time, then nothing runs";

  e.window.event = SDL_WINDOWEVENT_RESTORED;
  SDL_PushEvent(&e);
  app->RunFrame(0.25);
  EXPECT_FALSE(engine().isPaused());
  // Comparing exactly is possible because 0.25 and its multiples have no rounding error in binary.
  // It also shows that the wait while minimised added nothing to the clock.
  EXPECT_EQ(Time::time(), pausedAt + 0.25);
  // The three entries from before and two from this frame, with the notice ahead of the update.
  EXPECT_EQ(log.size(), 5u);
  EXPECT_EQ(log[3], "resume");

  log.clear();
  e.window.event = SDL_WINDOWEVENT_CLOSE;
  SDL_PushEvent(&e);
  EXPECT_EQ(app->Run(100, true), 1);
  EXPECT_TRUE(engine().quitRequested());
  EXPECT_EQ(log, (std::vector<std::string>{"pause", "update 0.000000"})) << "closing delivers the pause notice first";
}

TEST_F(SdlFrontEndTest, TextInputAndCompositionReachTheFieldBeingEdited) {
  MakeCamera(Color(0, 0, 0));
  Transform* canvas = MakeOverlayCanvas();
  auto* field = MakeGraphic<Image>(canvas, {0, 0}, {400, 80})->gameObject()->AddComponent<InputField>();
  auto* text = MakeGraphic<Label>(field->transform(), {0, 0}, {380, 60});
  field->SetTextComponent(text);
  Frame();
  EXPECT_FALSE(SDL_IsTextInputActive());
  field->ActivateInputField();
  Frame();
  // Frame pumps before it steps, so a focus settled during its step can only be passed on to SDL
  // by a later pump, which is this one.
  app->PumpEvents();
  EXPECT_TRUE(SDL_IsTextInputActive());

  SDL_Event e{};
  e.type = SDL_TEXTEDITING;
  SDL_strlcpy(e.edit.text, "か", sizeof e.edit.text);
  SDL_PushEvent(&e);
  Frame();
  EXPECT_EQ(field->compositionString(), "か");
  // SDL_Event is a union, so it is cleared whole before it serves as another kind of event; the
  // editing text would otherwise still lie in it.
  e = SDL_Event{};
  e.type = SDL_TEXTINPUT;
  SDL_strlcpy(e.text.text, "家具", sizeof e.text.text);
  SDL_PushEvent(&e);
  Frame();
  // Only the committed text is in the field. The か composed before it was a preview and leaves
  // nothing behind.
  EXPECT_EQ(field->text(), "家具");

  int backs = 0;
  BackButton::Current().AddHandler([&] { ++backs; });
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_ESCAPE;
  SDL_PushEvent(&key);
  Frame();
  EXPECT_EQ(backs, 0) << "Escape goes to the field being edited";
  EXPECT_FALSE(field->isFocused());
  Frame();
  // The field lost its focus above, and as with the activation one more pump follows the step
  // before SDL's state is read.
  app->PumpEvents();
  EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST(SdlLetterboxTest, AWideWindowShowsTheDesignFrameBetweenBars) {
  // Declared before the app that uses its engine, so it is destroyed after it.
  engine::testing::TestRuntime rt;
  sdl::SdlApp::Options o;
  o.offscreen = true;
  o.windowWidth = 800;
  o.windowHeight = 720;
  sdl::SdlApp app(rt.engine(), o);
  // The window's height sets the scale here, so the frame keeps its 405 pixels and the rest of the
  // 800 becomes bars.
  EXPECT_EQ(app.screenWidth(), 405);
  EXPECT_EQ(app.screenHeight(), 720);
  EXPECT_EQ(Screen::width(), 405);
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  // The left bar is (800 - 405) / 2, which is 197 in whole numbers, so 297 in the window is 100 in
  // the frame.
  e.motion.x = (800 - 405) / 2 + 100;
  e.motion.y = 200;
  SDL_PushEvent(&e);
  app.PumpEvents();
  rt.Step();
  EXPECT_EQ(EventSystem::Current().pointerPosition(), Vector2(100, 520)) << "the pointer is placed in the frame, not the window";
}

TEST(SdlTextMetricsTest, MeasuresWithTheJapaneseFont) {
  engine::testing::TestRuntime rt;
  sdl::SdlApp::Options o;
  o.offscreen = true;
  sdl::SdlApp app(rt.engine(), o);
  const ITextMetrics& m = ITextMetrics::Current();
  ASSERT_NE(dynamic_cast<const sdl::SdlTextMetrics*>(&m), nullptr) << "the front end installs its metrics";
  EXPECT_GT(m.Advance(U'あ', 40), m.Advance(U'i', 40));
  EXPECT_NEAR(m.Advance(U'あ', 40), 40, 4) << "a full-width character is about one em";
  // Advances grow in proportion to the size. Rounding each size to whole pixels would break this
  // and make a text's layout change as it is scaled.
  EXPECT_NEAR(m.Advance(U'A', 80), 2 * m.Advance(U'A', 40), 1e-4);
  EXPECT_GT(m.LineHeight(40), 40);
  EXPECT_GT(m.Ascent(40), 20);
  EXPECT_EQ(m.Advance(U'\n', 40), 0);
}

TEST(SdlGlyphCacheTest, StaysWithinItsBudgetWhateverTheChurn) {
  engine::testing::TestRuntime rt;
  sdl::SdlApp::Options o;
  o.offscreen = true;
  sdl::SdlApp app(rt.engine(), o);  // SDL and its fonts started
  auto face = sdl::FontLocator::FindJapaneseFont();
  ASSERT_TRUE(face.has_value());
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  ASSERT_NE(renderer, nullptr) << SDL_GetError();
  {
    // The block ends the cache before the renderer below is destroyed, since a renderer takes its
    // textures with it. The budget is 2 MiB.
    constexpr std::size_t budget = 2u << 20;
    sdl::SdlGlyphCache cache(renderer, std::make_shared<sdl::SdlFontSet>(*face), budget);
    std::size_t peak = 0;
    uint64_t kept = 0;
    // Every frame: one glyph in use throughout, and new ones at a size that keeps changing (small
    // sizes share pages, the large ones have a texture each).
    const int sizes[] = {12, 20, 36, 64, 100, 128, 160, 256};
    uint64_t added = 0;
    for (int frame = 0; frame < 24; ++frame) {
      EXPECT_NE(cache.Get(20, U'A').texture, nullptr);
      // Read after A has been asked for and before this frame's own glyphs, so it holds frame 0's
      // glyphs and A. The glyphs counted in added begin with this same frame.
      if (frame == 1) kept = cache.rasterizations();
      const int size = sizes[frame % 8], count = size >= 100 ? 4 : 30;  // a frame's own glyphs fit
      if (frame >= 1) added += static_cast<uint64_t>(count);
      for (int k = 0; k < count; ++k) {
        // Each frame starts 30 code points further on and uses at most 30, so no glyph comes up in
        // two frames and each one asked for is new to the cache.
        const auto& g = cache.Get(size, static_cast<char32_t>(0x4E00 + frame * 30 + k));
        EXPECT_NE(g.texture, nullptr);
        EXPECT_GT(g.w, 0);
        // Small glyphs share a texture, so each glyph's rectangle has to lie inside the one it
        // names.
        EXPECT_LE(g.x + g.w, g.textureWidth);
        EXPECT_LE(g.y + g.h, g.textureHeight);
        peak = std::max(peak, cache.bytes());
      }
      cache.EndFrame();
    }
    EXPECT_LE(peak, budget);
    // Without this the upper bound would prove little, as a test that asks for too few glyphs
    // would pass it as well.
    EXPECT_GT(peak, budget / 2) << "the churn filled the budget";
    // The sum fits only if A was rasterised once. Had the churn pushed it out, each return would
    // add one.
    EXPECT_EQ(cache.rasterizations(), kept + added) << "the glyph in use was never dropped";
    // A space or a character the font lacks holds no texture.
    EXPECT_EQ(cache.Get(36, U' ').texture, nullptr);
    EXPECT_EQ(cache.Get(36, U' ').texture, nullptr);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}

TEST(SdlFontSetTest, AScalingLabelsManySizesDoNotStayOpen) {
  auto face = sdl::FontLocator::FindJapaneseFont();
  ASSERT_TRUE(face.has_value());
  sdl::SdlFontSet fonts(*face);
  if (ResetPeakMemory() < 0) GTEST_SKIP() << "this kernel keeps no resettable peak";
  const long before = StatusKb("VmRSS:");
  // A pop-in from nothing to full size: a new pixel size every frame, a glyph drawn at each.
  for (int size = 4; size <= 100; size += 2) {
    TTF_Font* font = fonts.At(size);
    ASSERT_NE(font, nullptr);
    // Drawing makes the font load what it needs for this size. The surface is freed at once, so
    // what stays in memory is the font set's own share.
    SDL_FreeSurface(TTF_RenderGlyph32_Blended(font, U'あ', SDL_Color{255, 255, 255, 255}));
    // The loop asks for 49 sizes, so older ones have to be closed along the way to stay under the
    // limit.
    EXPECT_LE(fonts.openSizes(), sdl::SdlFontSet::MaxOpenSizes);
  }
  if (!kFreedMemoryLingers) {
    EXPECT_LT(StatusKb("VmHWM:") - before, 48 * 1024) << "KiB more at the peak";
  }
  // The sizes in use stay open: asking again opens nothing.
  TTF_Font* last = fonts.At(100);
  // 98 and 100 were the last two sizes asked for, so both are still open, and using one must not
  // close the other.
  EXPECT_EQ(fonts.At(98), fonts.At(98));
  EXPECT_EQ(fonts.At(100), last);
}

TEST(FontLocatorTest, FindsAJapaneseFontOrSaysWhichPackageToInstall) {
  auto face = sdl::FontLocator::FindJapaneseFont();
  ASSERT_TRUE(face.has_value()) << sdl::FontLocator::MissingFontMessage();
  EXPECT_TRUE(std::filesystem::exists(face->file));
  // Checked even when a font is found, because the message is otherwise seen only on a machine
  // that has none.
  EXPECT_NE(sdl::FontLocator::MissingFontMessage().find("fonts-noto-cjk"), std::string::npos);
}

}  // namespace
