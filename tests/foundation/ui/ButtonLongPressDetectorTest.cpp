/*
 * Holds a control for set times and counts what the long-press detector raises on its click,
 * long-press and combined streams. Each test sets the timing, subscribes, holds and compares the
 * totals. In these cases a hold ends either as one click or as long presses, and the combined
 * stream carries whichever came.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "foundation/ui/ButtonLongPressDetector.h"
#include "foundation/ui/UiKitFixture.h"

namespace {

using Korvane::Vellicor::ButtonLongPressDetector;
using uikit_test::UiKitFixture;

class ButtonLongPressDetectorTest : public UiKitFixture {
protected:
    // The Image gives the pointer something to hit. The Selectable is added before the detector
    // and kept in the fixture, where each call replaces the previous one, so tests can switch it
    // off.
    ButtonLongPressDetector* MakeDetector() {
        auto* rt = engine::GameObject::Create("Control", canvas->transform())->AddComponent<engine::RectTransform>();
        rt->SetSizeDelta({200, 100});
        rt->gameObject()->AddComponent<engine::Image>();
        selectable = rt->gameObject()->AddComponent<engine::Selectable>();
        return rt->gameObject()->AddComponent<ButtonLongPressDetector>();
    }
    engine::Selectable* selectable = nullptr;
};

TEST_F(ButtonLongPressDetectorTest, HoldGivesClickOrRepeatedLongPresses) {
    struct Case {
        const char* name;
        double hold;
        float interval;
        bool interactable;
        int clicks, longPresses;
    };
    // A hold of 0.75 s gives long presses at 0.5, 0.6 and 0.7 s; the next would come at 0.8, after
    // the release. With interval 0 even 1.5 s gives just one.
    const Case cases[] = {
        {"short tap", 0.3, 0.1f, true, 1, 0},
        {"held: first at 0.5 s, then every 0.1 s, no click at the release", 0.75, 0.1f, true, 0, 3},
        {"no interval: a single long press", 1.5, 0, true, 0, 1},
        {"not interactable: nothing", 0.75, 0.1f, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ButtonLongPressDetector* detector = MakeDetector();
        detector->SetInvokeInterval(c.interval);
        selectable->SetInteractable(c.interactable);
        Step();
        int clicks = 0, longPresses = 0, either = 0;
        detector->OnClick()->Subscribe([&](engine::Unit) { ++clicks; }).AddTo(detector);
        detector->OnLongPress()->Subscribe([&](engine::Unit) { ++longPresses; }).AddTo(detector);
        detector->OnClickOrLongPress()->Subscribe([&](engine::Unit) { ++either; }).AddTo(detector);
        Hold(detector, c.hold);
        // Half a second more, so that a late click or a timer still running after the release
        // would be counted.
        Step(30);
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(longPresses, c.longPresses);
        EXPECT_EQ(either, c.clicks + c.longPresses);
        engine::Destroy(detector->gameObject());
        Step();
    }
}

TEST_F(ButtonLongPressDetectorTest, EachHoldStartsOverAfterARelease) {
    ButtonLongPressDetector* detector = MakeDetector();
    detector->SetLongPressTime(0.2f);
    Step();
    int longPresses = 0, clicks = 0;
    detector->OnLongPress()->Subscribe([&](engine::Unit) { ++longPresses; }).AddTo(detector);
    detector->OnClick()->Subscribe([&](engine::Unit) { ++clicks; }).AddTo(detector);
    // Together the two holds last 0.3 s, over the limit of 0.2. Time carried over from the first
    // would turn the second into a long press.
    Hold(detector, 0.15);
    Hold(detector, 0.15);
    EXPECT_EQ(longPresses, 0);
    EXPECT_EQ(clicks, 2);
    Hold(detector, 0.25);
    EXPECT_EQ(longPresses, 1);
    EXPECT_EQ(clicks, 2);
}

} // namespace
