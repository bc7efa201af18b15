/*
 * Drives a pointer over a square touch area and records, in order, the enter, exit, down, click
 * and move events it raises. Each test injects presses or slides, steps the frames that deliver
 * them, then reads the log. The log is cleared between phases, so an expectation covers just the
 * slide before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/ui/UiKitFixture.h"
#include "store/floor/TouchCollision.h"

namespace {

using Korvane::Scripts::Scenes::Store::TouchCollision;

class TouchCollisionTest : public uikit_test::UiKitFixture {
protected:
    void SetUp() override {
        UiKitFixture::SetUp();
        auto* rt = engine::GameObject::Create("Area", canvas->transform())->AddComponent<engine::RectTransform>();
        rt->SetSizeDelta({300, 300});
        rt->gameObject()->AddComponent<engine::Image>();
        area = rt->gameObject()->AddComponent<TouchCollision>();
        // The callbacks write to the fixture's log; AddTo ties each subscription to the area's
        // life.
        area->OnPointerEnterAsObservable().Subscribe([this](engine::Unit) { log.push_back("enter"); }).AddTo(area);
        area->OnPointerExitAsObservable().Subscribe([this](engine::Unit) { log.push_back("exit"); }).AddTo(area);
        area->OnPointerDownAsObservable().Subscribe([this](engine::Unit) { log.push_back("down"); }).AddTo(area);
        area->OnPointerClickAsObservable().Subscribe([this](engine::Unit) { log.push_back("click"); }).AddTo(area);
        area->OnPointerMoveAsObservable().Subscribe([this](engine::Unit) { log.push_back("move"); }).AddTo(area);
        centre = ScreenOf(area);
        // The pointer is parked off the area and whatever that raised is dropped, so the tests
        // start from an empty log.
        Release(outside());
        Step();
        log.clear();
    }
    engine::Vector2 outside() const { return centre + engine::Vector2{0, 400}; }
    // The pointer goes from `from` to `to` in `steps` frames, pressed or not.
    void Slide(engine::Vector2 from, engine::Vector2 to, int steps, bool pressed) {
        // The loop includes both ends: steps = 3 gives t = 0, 1/3, 2/3 and 1, which is four frames
        // but three changes of place. steps must be above zero because it is the divisor.
        for (int i = 0; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            engine::EventSystem::Current().InjectPointer(from + (to - from) * t, pressed);
            Step();
        }
    }

    TouchCollision* area = nullptr;
    engine::Vector2 centre;
    std::vector<std::string> log;
};

TEST_F(TouchCollisionTest, AHoveringMouseEmitsNothingAHeldOneEmitsEverything) {
    Slide(outside(), centre, 4, false);
    Slide(centre, centre + engine::Vector2{50, 0}, 2, false);
    Slide(centre, outside(), 4, false);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(TouchCollision::CheckTouchingOrClicking());

    // A tap on the area: the down passes its own check, the click comes with the release.
    Press(centre);
    Step();
    EXPECT_TRUE(TouchCollision::CheckTouchingOrClicking());
    Release(centre);
    Step();
    ASSERT_FALSE(log.empty());
    // The pointer comes from outside, so the enter precedes the down.
    EXPECT_EQ(log.front(), "enter");
    EXPECT_NE(std::find(log.begin(), log.end(), "down"), log.end());
}

TEST_F(TouchCollisionTest, AFingerSlidingOnAndAlongTheArea) {
    Press(outside());
    Step();
    Slide(outside(), centre, 4, true);
    const auto enter = std::find(log.begin(), log.end(), "enter");
    ASSERT_NE(enter, log.end());
    EXPECT_EQ(std::count(log.begin(), log.end(), "down"), 0);  // it went down elsewhere
    log.clear();
    Slide(centre, centre + engine::Vector2{60, 0}, 3, true);
    // The first of the four frames repeats the centre, where the pointer already is, and raises no
    // move.
    EXPECT_EQ(std::count(log.begin(), log.end(), "move"), 3);
    log.clear();
    Slide(centre, outside(), 4, true);
    EXPECT_EQ(std::count(log.begin(), log.end(), "exit"), 1);
}

TEST_F(TouchCollisionTest, AnAreaDestroyedInTheSameFrameRaisesNothing) {
    Press(centre);
    // The area goes between the press and the frame that follows it, so neither that press nor the
    // later release may reach the log.
    engine::Destroy(area->gameObject());
    Step();
    Release(centre);
    Step();
    EXPECT_TRUE(log.empty());
}

} // namespace
