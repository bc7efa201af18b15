/*
 * Queues pointer samples with InjectPointer and checks which objects receive which events, in what
 * order. Step runs the frame that delivers the queued samples; the handlers attached by Listen
 * append "name:event" strings to a log, and each test compares that log with the exact expected
 * sequence. The hover target and pointer position outlive a tap, so later expectations may start
 * with an exit, or lack an enter when the pointer is still over the same object. The later tests
 * add cameras, world colliders and input actions driven by the same injected samples.
 */
#include <gtest/gtest.h>

#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "UiTestSupport.h"

namespace engine::testing {
namespace {

using Log = std::vector<std::string>;

// The fixture supplies one overlay canvas and one log that its buttons share, so the log shows the
// order of events across objects as well as within one.
class PointerTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    canvas = MakeOverlayCanvas();
  }
  EventSystem& es() { return EventSystem::Current(); }
  // A tap: press and release at one point, one frame each.
  void Tap(Vector2 p) {
    es().InjectPointer(p, true);
    Step();
    es().InjectPointer(p, false);
    Step();
  }
  // Without a parent the image goes straight under the overlay canvas, where a later call is drawn
  // over an earlier one. Tests that stack buttons rely on that order.
  Image* Button(const std::string& name, Vector2 pos, Vector2 size, Transform* parent = nullptr) {
    Image* img = MakeImage(parent ? parent : canvas->transform(), name, pos, size);
    Listen(img->gameObject(), log);
    return img;
  }
  // The exchange empties the same log object that the handlers write to, so they keep working and
  // the next expectation sees only events that came after this call.
  std::vector<std::string> Take() { return std::exchange(log, {}); }

  Canvas* canvas = nullptr;
  Log log;
};

TEST_F(PointerTest, PressAndReleaseGiveDownUpClickInOneFrame) {
  Button("A", {100, 100}, {200, 100});
  // Both samples wait for the same Step. They must be handled one after the other: keeping only
  // the latest state would lose the press, and with it the whole click.
  es().InjectPointer({150, 150}, true);
  es().InjectPointer({150, 150}, false);
  Step();
  EXPECT_EQ(Take(), (Log{"A:enter", "A:down", "A:up", "A:click"}));
  EXPECT_TRUE(rt->errors().empty());
}

TEST_F(PointerTest, TopmostTargetTakesThePointer) {
  Button("Under", {100, 100}, {200, 200});
  Button("Over", {150, 150}, {200, 200});  // drawn later, so on top
  Tap({160, 160});
  EXPECT_EQ(Take(), (Log{"Over:enter", "Over:down", "Over:up", "Over:click"}));
  Tap({110, 110});  // only the lower one is there
  // The point (110, 110) is inside Under, which starts at 100, but outside Over, which starts at
  // 150. The move appears because the pointer had an earlier position to move from; the very first
  // tap has none.
  EXPECT_EQ(Take(), (Log{"Over:exit", "Under:enter", "Under:move", "Under:down", "Under:up", "Under:click"}));
}

TEST_F(PointerTest, HigherSortingOrderCanvasIsHitFirstWhateverTheCreationOrder) {
  Canvas* top = MakeOverlayCanvas("Top", 10);
  Button("Low", {0, 0}, {300, 300});  // on the first canvas (order 0)
  Button("High", {0, 0}, {300, 300}, top->transform());
  // Puts the order-0 canvas last in the hierarchy as well, so that only the sorting order can
  // explain why High still wins.
  canvas->transform()->SetAsLastSibling();
  Tap({10, 10});
  EXPECT_EQ(Take(), (Log{"High:enter", "High:down", "High:up", "High:click"}));
  // With -1 against 0 the second canvas falls below the first. The pointer rests on the same
  // point, so the hover changes through an exit and an enter, without a move.
  top->SetSortingOrder(-1);
  Tap({10, 10});
  EXPECT_EQ(Take(), (Log{"High:exit", "Low:enter", "Low:down", "Low:up", "Low:click"}));
}

TEST_F(PointerTest, NestedCanvasSortsInItsParentUnlessItOverrides) {
  auto* popupRt = MakeRect(canvas->transform(), "Popup", {0, 0}, {300, 300});
  auto* popup = popupRt->gameObject()->AddComponent<Canvas>();
  Button("InPopup", {0, 0}, {300, 300}, popupRt);
  Button("After", {0, 0}, {300, 300});  // a later sibling of the popup: drawn over it
  Tap({10, 10});
  EXPECT_EQ(Take(), (Log{"After:enter", "After:down", "After:up", "After:click"}));
  EXPECT_FALSE(popup->isRootCanvas());
  EXPECT_EQ(popup->rootCanvas(), canvas);

  // The sorting order counts only with the override on. Until then the popup is drawn at its
  // sibling position inside the parent canvas, below After.
  popup->SetOverrideSorting(true);
  popup->SetSortingOrder(5);
  Tap({10, 10});
  EXPECT_EQ(Take(), (Log{"After:exit", "InPopup:enter", "InPopup:down", "InPopup:up", "InPopup:click"}));
  const auto& batches = CanvasSystem::Current().batches();
  // The override splits the drawing into two batches. The last batch is drawn on top, so it must
  // be the popup's, and its first element is the popup's only image.
  ASSERT_EQ(batches.size(), 2u);
  EXPECT_EQ(batches.back().canvas, popup);
  EXPECT_EQ(CanvasSystem::Current().elements()[batches.back().begin].graphic->gameObject()->name(), "InPopup");
}

TEST_F(PointerTest, RaysPassThroughNonTargetsAndNonBlockingGroups) {
  Button("Back", {0, 0}, {400, 400});
  Image* front = Button("Front", {0, 0}, {400, 400});
  // Front still covers Back on screen; only the ray ignores it. The same happens below through the
  // group's flag instead of the image's own.
  front->SetRaycastTarget(false);
  Tap({10, 10});
  EXPECT_EQ(Take(), (Log{"Back:enter", "Back:down", "Back:up", "Back:click"}));

  front->SetRaycastTarget(true);
  auto* group = front->gameObject()->AddComponent<CanvasGroup>();
  group->SetBlocksRaycasts(false);
  Tap({10, 10});
  // There is no enter here because Back stayed hovered since the previous tap at the same point.
  EXPECT_EQ(Take(), (Log{"Back:down", "Back:up", "Back:click"}));

  // A group that is not interactable still blocks.
  group->SetBlocksRaycasts(true);
  group->SetInteractable(false);
  Tap({10, 10});
  EXPECT_EQ(Take(), (Log{"Back:exit", "Front:enter", "Front:down", "Front:up", "Front:click"}));
}

TEST_F(PointerTest, ClickOnlyWhenReleasedOverThePressedTarget) {
  Button("A", {0, 0}, {100, 100});
  Button("B", {200, 0}, {100, 100});
  es().InjectPointer({50, 50}, true);
  Step();
  es().InjectPointer({250, 50}, true);  // slide onto B while held
  Step();
  es().InjectPointer({250, 50}, false);
  Step();
  // A keeps the press it received, so the release over B gives A its up but no click. B sees only
  // hover events, because the press did not begin on it.
  EXPECT_EQ(Take(), (Log{"A:enter", "A:down", "A:exit", "B:enter", "B:move", "A:up"}));
  // Slide back onto A before releasing: the click comes after all.
  es().InjectPointer({50, 50}, true);
  // These four samples share one frame. The click is judged by what lies under the release, so the
  // detour over B does not cancel it.
  es().InjectPointer({250, 50}, true);
  es().InjectPointer({50, 50}, true);
  es().InjectPointer({50, 50}, false);
  Step();
  Log got = Take();
  ASSERT_FALSE(got.empty());
  EXPECT_EQ(got.back(), "A:click");
}

TEST_F(PointerTest, EventsBubbleToTheNearestHandlingParent) {
  Image* panel = Button("Panel", {0, 0}, {300, 300});
  // The label lies under the pointer but has no handler of its own, so the events climb to the
  // panel. Nothing is logged under "Text".
  auto* labelRt = MakeRect(panel->transform(), "Text", {10, 10}, {100, 50});
  labelRt->gameObject()->AddComponent<Label>()->SetText("tap");
  Tap({20, 20});
  EXPECT_EQ(Take(), (Log{"Panel:enter", "Panel:down", "Panel:up", "Panel:click"}));
}

TEST_F(PointerTest, EnterExitAndMoveFollowThePointer) {
  Button("A", {0, 0}, {100, 100});
  Button("B", {100, 0}, {100, 100});
  // Unpressed samples act as hovering. Within one frame they give A its enter at x 10, a move at x
  // 20, the change to B at x 150, and an exit at (500, 500), where there is nothing.
  es().InjectPointer({10, 10}, false);
  es().InjectPointer({20, 10}, false);
  es().InjectPointer({150, 10}, false);
  es().InjectPointer({500, 500}, false);
  Step();
  EXPECT_EQ(Take(), (Log{"A:enter", "A:move", "A:exit", "B:enter", "B:move", "B:exit"}));
  EXPECT_FALSE(es().IsPointerOverGameObject());

  // Something that moves under a resting pointer is entered too.
  Image* c = Button("C", {400, 400}, {50, 50});
  Step();
  EXPECT_TRUE(Take().empty());
  // C spanned 400 to 450 and missed the pointer at (500, 500); now it spans 480 to 530 and covers
  // it. No sample is injected, so the hover must be worked out again each frame, and no move is
  // reported.
  c->rectTransform()->SetAnchoredPosition({480, 480});
  Step();
  EXPECT_EQ(Take(), (Log{"C:enter"}));
  es().InjectPointerExit();
  Step();
  EXPECT_EQ(Take(), (Log{"C:exit"}));
}

TEST_F(PointerTest, MasksClipRays) {
  auto* viewport = MakeRect(canvas->transform(), "Viewport", {0, 0}, {100, 100});
  viewport->gameObject()->AddComponent<Mask>();
  // The cell spans y 50 to 150 but the mask ends at y 100. The tap at y 120 is therefore inside
  // the cell and still hits nothing, while y 80 is inside both.
  Button("Cell", {0, 50}, {100, 100}, viewport);  // the upper half sticks out
  Tap({50, 120});
  EXPECT_TRUE(Take().empty());
  Tap({50, 80});
  EXPECT_EQ(Take(), (Log{"Cell:enter", "Cell:move", "Cell:down", "Cell:up", "Cell:click"}));
}

TEST_F(PointerTest, InactiveDisabledAndDestroyedTargetsTakeNothing) {
  Image* a = Button("A", {0, 0}, {100, 100});
  a->gameObject()->SetActive(false);
  Tap({10, 10});
  a->gameObject()->SetActive(true);
  a->SetEnabled(false);
  Tap({10, 10});
  // One check covers both taps: the one on the inactive object and the one on the active object
  // with its image disabled.
  EXPECT_TRUE(Take().empty());
  a->SetEnabled(true);

  // A handler that destroys its own object on the press: no up, no click, no crash.
  struct SelfDestroyer : Component, IPointerDownHandler {
    // The object goes away while its press is still being dispatched, so the release that follows
    // must cope with a pressed and hovered target that no longer exists.
    void OnPointerDown(PointerEventData&) override { DestroyImmediate(gameObject()); }
  };
  a->gameObject()->AddComponent<SelfDestroyer>();
  Tap({10, 10});
  EXPECT_EQ(Take(), (Log{"A:enter", "A:down"}));
  EXPECT_TRUE(rt->errors().empty());
}

// Here the canvas is placed by a camera, so no canvas is made in advance: each test sets the
// screen resolution and the orthographic size first, as these decide the mapping from pixels to
// world units.
class CameraPointerTest : public EngineFixture {
 protected:
  // The camera is centred on the world origin and 10 units back from it, so the middle of the
  // screen maps to x 0, y 0, where the tests leave their objects.
  Camera* MakeCamera() {
    auto* go = GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->transform()->SetPosition({0, 0, -10});
    return go->AddComponent<Camera>();
  }
};

TEST_F(CameraPointerTest, CanvasFitsTheCameraAndUiLiesAboveWorldColliders) {
  Screen::SetResolution(1080, 2400);  // narrow: the camera shows more height
  Camera* cam = MakeCamera();
  cam->SetOrthographicSize(800);
  auto* canvasGo = GameObject::Create("Canvas");
  auto* canvas = canvasGo->AddComponent<Canvas>();
  canvas->SetWorldCamera(cam);
  // The scale and size are read before any frame has run, so the canvas has to be laid out by hand
  // here.
  Canvas::ForceUpdateCanvases();
  // An orthographic size of 800 shows 1600 units of height, and 2400 / 1600 gives 1.5 pixels per
  // unit. The width follows as 1080 / 1.5 = 720.
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.5f);
  EXPECT_EQ(canvas->rectTransform()->rect().size(), (Vector2{720, 1600}));
  // One canvas unit is one world unit, centred on the camera.
  auto corners = canvas->rectTransform()->GetWorldCorners();
  EXPECT_NEAR(corners[0].x, -360, 1e-3);
  EXPECT_NEAR(corners[0].y, -800, 1e-3);

  Log log;
  // A world object with a handler at the world origin, and a UI panel over the screen centre.
  auto* world = GameObject::Create("World");
  world->AddComponent<CircleCollider2D>()->SetRadius(50);
  Listen(world, log);
  auto* panelRt = GameObject::Create("Panel", canvasGo->transform())->AddComponent<RectTransform>();
  panelRt->SetSizeDelta({100, 100});
  auto* panel = panelRt->gameObject()->AddComponent<Image>();
  Listen(panel->gameObject(), log);

  auto& es = EventSystem::Current();
  Vector2 centre{540, 1200};
  es.InjectPointer(centre, true);
  es.InjectPointer(centre, false);
  Step();
  EXPECT_EQ(log, (Log{"Panel:enter", "Panel:down", "Panel:up", "Panel:click"}));
  log.clear();

  // With the panel out of the way the same ray reaches the collider behind it, and the exit from
  // the panel comes before the world object's enter.
  panel->SetRaycastTarget(false);
  es.InjectPointer(centre, true);
  es.InjectPointer(centre, false);
  Step();
  EXPECT_EQ(log, (Log{"Panel:exit", "World:enter", "World:down", "World:up", "World:click"}));
  log.clear();

  // 30 world units to the right is 45 pixels; the circle still covers it, a collider without a
  // handler in front of it does not block.
  auto* blocker = GameObject::Create("NoHandler");
  blocker->AddComponent<BoxCollider2D>()->SetSize({500, 500});
  auto hits = es.RaycastAll({540 + 45, 1200});
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].gameObject, world);
  EXPECT_NEAR(hits[0].worldPosition.x, 30, 1e-3);
  // At 1.5 pixels per unit, 90 pixels are 60 units: outside the circle of radius 50 but inside the
  // box, which reaches 250. The empty result shows that the box is not reported either.
  EXPECT_TRUE(es.RaycastAll({540 + 90, 1200}).empty());
}

TEST_F(CameraPointerTest, WorldAndCameraCanvasesAreHitInTheOrderTheyAreDrawn) {
  Screen::SetResolution(720, 1280);
  Camera* cam = MakeCamera();
  // A size of 640 shows 1280 units on 1280 pixels, so one pixel is one unit, and (360, 640) is the
  // origin, covered by both the panel and the coin.
  cam->SetOrthographicSize(640);
  auto* canvasGo = GameObject::Create("Canvas");
  auto* canvas = canvasGo->AddComponent<Canvas>();
  canvas->SetWorldCamera(cam);
  auto* panelRt = GameObject::Create("Panel", canvasGo->transform())->AddComponent<RectTransform>();
  panelRt->SetSizeDelta({200, 200});
  GameObject* panel = panelRt->gameObject();
  panel->AddComponent<Image>();
  Log log;
  Listen(panel, log);
  GameObject* coin = GameObject::Create("Coin");
  coin->AddComponent<CircleCollider2D>()->SetRadius(50);
  auto* sprite = coin->AddComponent<SpriteRenderer>();
  Listen(coin, log);

  auto& es = EventSystem::Current();
  auto topmost = [&] {
    auto hits = es.RaycastAll({360, 640});
    return hits.empty() ? std::string() : hits.front().gameObject->name();
  };
  struct Case {
    SortingLayer coinLayer;
    int coinOrder;
    SortingLayer canvasLayer;
    int canvasOrder;
    const char* top;
  };
  // The layer is compared before the order: PopUp at 0 beats UI at 50, and BG at 9 loses to
  // Default at 0. The order decides only within one layer.
  const Case cases[] = {
      {SortingLayer::Default, 0, SortingLayer::Default, 0, "Panel"},  // a tie: the canvas is drawn over
      {SortingLayer::Default, 1, SortingLayer::Default, 0, "Coin"},
      {SortingLayer::PopUp, 0, SortingLayer::UI, 50, "Coin"},
      {SortingLayer::PopUp, 0, SortingLayer::FadeScreen, -5, "Panel"},
      {SortingLayer::BG, 9, SortingLayer::Default, 0, "Panel"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(SortingLayerName(c.coinLayer)) + " " + std::to_string(c.coinOrder) + " vs canvas " +
                 std::string(SortingLayerName(c.canvasLayer)) + " " + std::to_string(c.canvasOrder));
    sprite->SetSortingLayer(c.coinLayer);
    sprite->SetSortingOrder(c.coinOrder);
    canvas->SetSortingLayer(c.canvasLayer);
    canvas->SetSortingOrder(c.canvasOrder);
    EXPECT_EQ(topmost(), c.top);
    // The loser stays in the list behind the winner; sorting changes the order of the hits, not
    // their number.
    EXPECT_EQ(es.RaycastAll({360, 640}).size(), 2u);
  }

  // The tap goes to the topmost only.
  sprite->SetSortingLayer(SortingLayer::PopUp);
  canvas->SetSortingLayer(SortingLayer::Default);
  es.InjectPointer({360, 640}, true);
  es.InjectPointer({360, 640}, false);
  Step();
  EXPECT_EQ(log, (Log{"Coin:enter", "Coin:down", "Coin:up", "Coin:click"}));

  // An overlay canvas lies over the whole world whatever the layers.
  canvas->SetRenderMode(Canvas::RenderMode::ScreenSpaceOverlay);
  // The coin is still on PopUp and the canvas on Default, which would put the coin on top if the
  // layers were compared.
  EXPECT_EQ(topmost(), "Panel");
}

TEST_F(PointerTest, InputActionsAndTouchCount) {
  InputAction press = InputAction::Press();
  InputAction point = InputAction::Point();
  Log events;
  press.started.Add([&](InputAction::CallbackContext&) { events.push_back("started"); });
  press.performed.Add([&](InputAction::CallbackContext&) { events.push_back("performed"); });
  press.canceled.Add([&](InputAction::CallbackContext&) { events.push_back("canceled"); });

  es().InjectPointer({5, 5}, true);
  Step();
  EXPECT_TRUE(events.empty());  // not enabled yet
  EXPECT_EQ(Input::touchCount(), 1);
  EXPECT_TRUE(Input::GetMouseButton(0));
  // A disabled action reads as the default value, although Input already sees the touch.
  EXPECT_EQ(point.ReadValue<Vector2>(), (Vector2{}));

  press.Enable();
  point.Enable();
  es().InjectPointer({7, 9}, false);
  Step();
  // The press happened before the action was enabled and is not reported afterwards, but its
  // release is, so canceled arrives without a started.
  EXPECT_EQ(events, (Log{"canceled"}));
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_EQ(point.ReadValue<Vector2>(), (Vector2{7, 9}));

  es().InjectPointer({8, 9}, true);
  Step();
  EXPECT_EQ(events, (Log{"canceled", "started", "performed"}));
  EXPECT_TRUE(press.IsPressed());
  EXPECT_TRUE(press.WasPressedThisFrame());
  EXPECT_TRUE(Input::anyKeyDown());
  EXPECT_EQ(press.ReadValue<float>(), 1.f);
  // A frame without new samples ends the "this frame" flags, while the button itself is still
  // held.
  Step();
  EXPECT_FALSE(press.WasPressedThisFrame());
  EXPECT_FALSE(Input::anyKeyDown());

  press.Disable();
  es().InjectPointer({8, 9}, false);
  Step();
  // The release came after Disable, so the count stays at the three events recorded before.
  EXPECT_EQ(events.size(), 3u);

  // An action destroyed by its own callback does not take the update down with it.
  auto owned = std::make_unique<InputAction>(InputAction::Press());
  // The callback frees the very action that is calling it, so the code that raised the event must
  // not touch the action once the callback returns.
  owned->started.Add([&](InputAction::CallbackContext&) { owned.reset(); });
  owned->Enable();
  es().InjectPointer({8, 9}, true);
  Step();
  EXPECT_EQ(owned, nullptr);
  EXPECT_TRUE(rt->errors().empty());
}

}  // namespace
}  // namespace engine::testing
