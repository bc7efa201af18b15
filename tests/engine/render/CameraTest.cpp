/*
 * Checks the camera's conversions between world, screen and viewport, the choice of the main
 * camera and the screen's defaults. A camera shows twice its orthographic size in height, and its
 * width follows from the aspect of its viewport in pixels. Screen and viewport points start at the
 * bottom left, and their z is the distance from the camera.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "harness/EngineFixture.h"

using namespace engine;

namespace {

class CameraTest : public engine::testing::EngineFixture {
 protected:
  Camera* MakeCamera(const char* name = "Camera", const char* tag = nullptr) {
    GameObject* go = GameObject::Create(name);
    if (tag) go->SetTag(tag);
    return go->AddComponent<Camera>();
  }
};

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f);
  EXPECT_NEAR(actual.y, expected.y, 0.01f);
  EXPECT_NEAR(actual.z, expected.z, 0.01f);
}

// One row of the mapping table, checked in both directions. With the camera at z = -10, a world
// point at z = 0 has screen z = 10.
struct MappingCase {
  const char* name;
  int screenW, screenH;
  Rect viewport;
  float orthographicSize;
  Vector3 cameraPosition;
  Vector3 world;
  Vector3 screen;
};

TEST_F(CameraTest, MapsWorldToScreenAndBack) {
  const MappingCase cases[] = {
      {"design frame centre", 720, 1280, {0, 0, 1, 1}, 640, {0, 0, -10}, {0, 0, 0}, {360, 640, 10}},
      {"design frame corner", 720, 1280, {0, 0, 1, 1}, 640, {0, 0, -10}, {360, 640, 0}, {720, 1280, 10}},
      {"window scale", 405, 720, {0, 0, 1, 1}, 640, {0, 0, 0}, {-360, -640, 0}, {0, 0, 0}},
      // A tall phone: the fit grows the half-height to 800 so the 720 units of width stay visible.
      {"tall phone", 1080, 2400, {0, 0, 1, 1}, 800, {0, 0, 0}, {360, 800, 0}, {1080, 2400, 0}},
      // A tablet: a centred column of the screen shows the design frame.
      {"tablet column left edge", 1536, 2048, {0.125f, 0, 0.75f, 1}, 640, {0, 0, 0}, {-360, -640, 0}, {192, 0, 0}},
      {"tablet column centre", 1536, 2048, {0.125f, 0, 0.75f, 1}, 640, {0, 0, 0}, {0, 0, 0}, {768, 1024, 0}},
      {"moved camera", 720, 1280, {0, 0, 1, 1}, 640, {100, 50, 0}, {100, 50, 0}, {360, 640, 0}},
  };
  Camera* cam = MakeCamera();
  for (const MappingCase& c : cases) {
    SCOPED_TRACE(c.name);
    // One camera serves all rows, so each row sets every value the mapping depends on. For "window
    // scale", 720 pixels over 1280 units give 0.5625 pixels per unit.
    Screen::SetResolution(c.screenW, c.screenH);
    cam->SetRect(c.viewport);
    cam->SetOrthographicSize(c.orthographicSize);
    cam->transform()->SetPosition(c.cameraPosition);
    ExpectNear(cam->WorldToScreenPoint(c.world), c.screen);
    ExpectNear(cam->ScreenToWorldPoint(c.screen), c.world);
  }
}

TEST_F(CameraTest, ViewportPointsAndAspect) {
  Screen::SetResolution(1536, 2048);
  Camera* cam = MakeCamera();
  EXPECT_FLOAT_EQ(cam->aspect(), 0.75f);
  cam->SetRect({0.125f, 0, 0.75f, 1});
  // The viewport is 1536 * 0.75 = 1152 pixels wide and 2048 high, and 1152 / 2048 = 0.5625.
  EXPECT_FLOAT_EQ(cam->aspect(), 0.5625f);
  EXPECT_EQ(cam->pixelWidth(), 1152);
  EXPECT_EQ(cam->pixelHeight(), 2048);
  ExpectNear(cam->WorldToViewportPoint({0, 0, 5}), {0.5f, 0.5f, 5});
  // The half-height of 640 times 0.5625 gives a half-width of 360, so this point is the
  // bottom-right corner.
  ExpectNear(cam->WorldToViewportPoint({360, -640, 0}), {1, 0, 0});
  ExpectNear(cam->ViewportToWorldPoint({0, 1, 0}), {-360, 640, 0});
  // A set aspect overrides the computed one: at 1 the half-width equals the half-height, 640.
  cam->SetAspect(1.f);
  ExpectNear(cam->WorldToViewportPoint({640, 0, 0}), {1, 0.5f, 0});
  cam->ResetAspect();
  EXPECT_FLOAT_EQ(cam->aspect(), 0.5625f);
}

TEST_F(CameraTest, MainCameraPrefersTheEnabledTaggedOne) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* first = MakeCamera("first");
  EXPECT_EQ(Camera::main(), first);
  Camera* tagged = MakeCamera("tagged", "MainCamera");
  EXPECT_EQ(Camera::main(), tagged);
  tagged->SetEnabled(false);
  EXPECT_EQ(Camera::main(), first);
  tagged->SetEnabled(true);
  tagged->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), first);
  // The tagged camera's object is still inactive, so no usable camera is left.
  GameObject::DestroyImmediate(first->gameObject());
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, ScreenDefaultsToTheDesignFrame) {
  EXPECT_EQ(Screen::width(), 720);
  EXPECT_EQ(Screen::height(), 1280);
  Screen::SetSafeArea({0, 40, 720, 1200});
  EXPECT_EQ(Screen::safeArea(), (Rect{0, 40, 720, 1200}));
  // A new resolution drops the safe area set before and makes it the full screen.
  Screen::SetResolution(405, 720);
  EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 405, 720}));
}

}  // namespace
