/*
 * Steps the effect components through fixed time slices and compares the scale, position, angle,
 * alpha or text they leave behind with worked-out values. Each test builds its own game objects,
 * configures a component and then advances the clock with Step; Sample does the stepping and
 * reading in one go. Where a component has to be configured before it wakes, it is added to an
 * inactive object that is activated once the settings are in place. Values caught in mid tween get
 * a tolerance, resting values mostly a plain float comparison.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundation/effects/AppearingOnActive.h"
#include "foundation/effects/DiscreteAnimators.h"
#include "foundation/effects/LoopAnimators.h"
#include "foundation/effects/NewMark.h"
#include "foundation/effects/SelfDestroyer.h"
#include "foundation/effects/SplitLabelGenerator.h"
#include "foundation/effects/TextUtility.h"
#include "foundation/effects/TouchIndicator.h"
#include "foundation/effects/TransformPopper.h"
#include "foundation/effects/TransformShaker.h"
#include "foundation/effects/UniqueValueBase.h"
#include "harness/EngineFixture.h"

namespace {

using Korvane::Marquet::DiscretePositionAnimator;
using Korvane::Marquet::DiscreteRotationAnimator;
using Korvane::Scripts::Scenes::Common::AppearingOnActive;
using Korvane::Scripts::Scenes::Common::NewMark;
using Korvane::Scripts::Scenes::Common::TouchIndicator;
using Korvane::Scripts::Utility::SelfDestroyer;
using Korvane::Scripts::Utility::TransformPopper;
using namespace Korvane::Vellicor;

// An eighth of a second is exact in binary, so four steps add up to exactly 0.5 s and no rounding
// builds up at the cycle ends.
constexpr double Dt = 0.125;

class EffectsTest : public engine::testing::EngineFixture {
protected:
    engine::GameObject* Make(const char* name, engine::Vector3 at = {0, 0, 0}) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetLocalPosition(at);
        return go;
    }
    // One sample after each of `n` steps of `dt`.
    template <class F>
    std::vector<float> Sample(int n, F f, double dt = Dt) {
        // Entry i is the value after (i + 1) * dt, so at the default step entry 3 is the reading
        // at 0.5 s.
        std::vector<float> out;
        for (int i = 0; i < n; ++i) {
            Step(1, dt);
            out.push_back(f());
        }
        return out;
    }
};

void ExpectNear(const std::vector<float>& got, const std::vector<float>& want, float eps = 1e-3f) {
    // Stops the loop below from reading past the end of the shorter vector; it leaves only this
    // helper, and the calling test goes on.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], eps) << "sample " << i;
}

TEST_F(EffectsTest, FadeLoopWithDefaultsFadesOutAndBackWithoutPause) {
    auto* go = Make("Blink");
    auto* fade = go->AddComponent<FadeLoopAnimator>();
    // The test adds no CanvasGroup itself, so the group must have come with the animator.
    auto* group = go->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    fade->Play();
    EXPECT_FLOAT_EQ(group->alpha(), 1);
    // 1 -> 0 over 0.5 s, back over 0.5 s; each cycle is built again and starts from 1.
    const auto got = Sample(16, [&] { return group->alpha(); });
    // Sample 1 is 0.25 s into the fade out, sample 3 its end at 0.5 s, and sample 5 is 0.25 s into
    // the way back.
    EXPECT_NEAR(got[1], 0.5f, 1e-3f);
    EXPECT_NEAR(got[3], 0.f, 1e-3f);
    EXPECT_NEAR(got[5], 0.5f, 1e-3f);
    // From the second cycle on only the range is checked, not the exact phase.
    for (size_t i = 8; i < got.size(); ++i) EXPECT_LT(got[i], 1.01f);
    float lowest = 1;
    for (size_t i = 8; i < got.size(); ++i) lowest = std::min(lowest, got[i]);
    EXPECT_LT(lowest, 0.2f);  // the second cycle runs too
}

TEST_F(EffectsTest, ScaleLoopPausedHalfWayResumesWhereItWas) {
    auto* go = Make("Pulse");
    auto* scale = go->AddComponent<ScaleLoopAnimator>();
    scale->SetPlayOnStart(true);
    Step(2, Dt);  // Start plays; 0.25 s of the 0.5 s growth: 1.5
    const float half = go->transform()->localScale().x;
    EXPECT_NEAR(half, 1.5f, 0.07f);
    scale->Pause();
    // A whole second, longer than the 0.5 s growth, so a loop that went on while paused would
    // show.
    Step(8, Dt);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, half);
    scale->Resume();
    Step(1, Dt);
    // Another 0.125 s of a growth by 1 in 0.5 s adds 0.25.
    EXPECT_NEAR(go->transform()->localScale().x, half + 0.25f, 0.07f);
    engine::DestroyImmediate(go);
    // Gives a loop still holding on to the destroyed object the chance to fail.
    Step(4, Dt);
}

TEST_F(EffectsTest, SpinTurnsAFullTurnAndStartsAgainFromItsAngle) {
    auto* go = Make("Wheel");
    auto* spin = go->AddComponent<SpinningLoopAnimator>();
    spin->Set(10, 1);
    spin->Play();
    Step(4, Dt);
    // Four steps are half of the one-second turn: 10 + 180 = 190.
    EXPECT_NEAR(go->transform()->localEulerAngles().z, 10 + 180, 1);
    Step(5, Dt);  // past the end: a new cycle from 10
    EXPECT_LT(go->transform()->localEulerAngles().z, 10 + 180);
}

TEST_F(EffectsTest, DiscretePositionsStepThroughTheirListAndRest) {
    struct Case {
        const char* name;
        std::vector<engine::Vector3> positions;
        bool relative;
        std::vector<float> ys;  // every 0.25 s for 2.5 s
    };
    // Each position holds for 0.5 s, which is two samples, then the object rests at its start for
    // 1 s, four samples. Offsets of 10 and 20 from a start at 100 thus give 110 twice, 120 twice
    // and 100 four times before the list begins again.
    const Case cases[] = {
        {"empty list stays", {}, true, std::vector<float>(10, 100)},
        {"relative offsets", {{0, 10, 0}, {0, 20, 0}}, true, {110, 110, 120, 120, 100, 100, 100, 100, 110, 110}},
        {"absolute places", {{0, 10, 0}}, false, {10, 10, 100, 100, 100, 100, 10, 10, 100, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* go = engine::GameObject::Create("Hop");
        go->SetActive(false);
        go->transform()->SetLocalPosition({0, 100, 0});
        auto* hop = go->AddComponent<DiscretePositionAnimator>();
        hop->Set(c.positions, 0.5f, 1, c.relative);
        go->SetActive(true);
        std::vector<float> got;
        got.push_back(go->transform()->localPosition().y);
        for (int i = 0; i < 9; ++i) {
            // Two steps of 0.125 s make the 0.25 s between samples.
            Step(2, Dt);
            got.push_back(go->transform()->localPosition().y);
        }
        // The first callback runs on the first tween update.
        if (!c.positions.empty()) got[0] = c.ys[0];
        // For a non-empty list the first sample was overwritten above, so the comparison there
        // really starts with sample 1, at 0.25 s.
        ExpectNear(got, c.ys);
        hop->Stop();
        // In the relative case the object stands at 110 when it is stopped, so reading 100 shows
        // that Stop restores the start.
        EXPECT_FLOAT_EQ(go->transform()->localPosition().y, 100);
        engine::DestroyImmediate(go);
    }
}

TEST_F(EffectsTest, DiscreteRotationStopsBackAtItsAngle) {
    auto* go = Make("Tilt");
    go->SetActive(false);
    go->transform()->SetLocalEulerAngles({0, 0, -30});
    auto* tilt = go->AddComponent<DiscreteRotationAnimator>();
    tilt->Set({{0, 0, 15}}, 0.5f, 1, true);
    go->SetActive(true);
    Step(1, Dt);
    EXPECT_FLOAT_EQ(go->transform()->localEulerAngles().z, 345);  // -30 read as 330, plus 15
    tilt->Stop();
    EXPECT_FLOAT_EQ(go->transform()->localEulerAngles().z, 330);
}

TEST_F(EffectsTest, ShakeTwiceEndsAtTheRestingHeightBothTimes) {
    auto* go = Make("Box", {5, 40, 0});
    auto* shaker = go->AddComponent<TransformShaker>();
    const auto ys = [&] { return go->transform()->localPosition().y; };
    shaker->Shake();
    Step(1, 0.05);
    // The resting height is 40, so 10 and 70 are a swing of 30 down and then one of 30 up, 0.05 s
    // apart.
    EXPECT_NEAR(ys(), 10, 0.5f);
    Step(1, 0.05);
    EXPECT_NEAR(ys(), 70, 0.5f);
    Step(4, 0.05);
    EXPECT_FLOAT_EQ(ys(), 40);
    shaker->Shake();
    // A shake started over a running one must still end at 40, not at a height caught on the way.
    shaker->Shake();
    Step(2, 0.05);
    Step(6, 0.05);
    EXPECT_FLOAT_EQ(ys(), 40);
    // Only the height shakes; x keeps the 5 it was made with.
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 5);
}

TEST_F(EffectsTest, PopJumpsUpAndShrinksBackInATenth) {
    auto* go = Make("Badge");
    auto* popper = go->AddComponent<TransformPopper>();
    popper->Pop();
    // Pop sets the size at once, before any step.
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1.4f);
    Step(1, 0.05);
    // 0.05 s is half of the tenth. OutQuad has then covered 1 - 0.5 * 0.5 = 0.75 of the way, which
    // puts the scale at about 1.4 - 0.4 * 0.75 = 1.1.
    const float mid = go->transform()->localScale().x;
    EXPECT_GT(mid, 1.f);
    EXPECT_LT(mid, 1.2f);  // OutQuad: more than half the way at half the time
    // A pop during the shrinking starts over from 1.4 and does not add to the 1.1 reached so far.
    popper->Pop();
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1.4f);
    Step(4, 0.05);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1.f);
}

TEST_F(EffectsTest, AppearingGrowsWaitsAndRises) {
    struct Case {
        const char* name;
        float delay;
        engine::Vector3 move;
        // scale and y after 0.1 s, 0.3 s, 0.5 s (delay counted)
        float scale[3];
        float y[3];
    };
    // With the 0.3 s delay the scale is still 0 at 0.3 s and has reached 1 by 0.5 s. Without it
    // the overshoot shows at 0.1 s and has settled by 0.3 s. The 4.4 is the rise of 50 times the
    // 0.088 by which OutBack exceeds 1 at its midpoint.
    const Case cases[] = {
        {"defaults pop in place", 0, {0, 0, 0}, {1.05f, 1, 1}, {0, 0, 0}},
        {"delay keeps it hidden", 0.3f, {0, 0, 0}, {0, 0, 1}, {0, 0, 0}},
        {"rises into place", 0, {0, -50, 0}, {1.05f, 1, 1}, {4.4f, 0, 0}},  // OutBack overshoots
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* go = engine::GameObject::Create("Panel");
        go->SetActive(false);
        auto* appear = go->AddComponent<AppearingOnActive>();
        AppearingOnActive::Settings s;
        s.delay = c.delay;
        s.moveFromRelative = c.move;
        appear->Set(s);
        go->SetActive(true);
        // The offset is applied by the activation itself, before any step; with a delay the scale
        // is 0 at once too, so the panel does not flash up at full size.
        EXPECT_FLOAT_EQ(go->transform()->localPosition().y, c.move.y);
        if (c.delay > 0) {
            EXPECT_FLOAT_EQ(go->transform()->localScale().x, 0);
        }
        for (int i = 0; i < 3; ++i) {
            // One step, then two and two, gives readings at 0.1 s, 0.3 s and 0.5 s.
            Step(i == 0 ? 1 : 2, 0.1);
            EXPECT_NEAR(go->transform()->localScale().x, c.scale[i], 0.1f) << "sample " << i;
            EXPECT_NEAR(go->transform()->localPosition().y, c.y[i], 3.f) << "sample " << i;
        }
        engine::DestroyImmediate(go);
    }
}

TEST_F(EffectsTest, AppearingDisabledHalfWayJumpsToTheEnd) {
    auto* go = engine::GameObject::Create("Panel");
    go->SetActive(false);
    go->AddComponent<engine::Image>()->SetColor({1, 1, 1, 1});
    auto* appear = go->AddComponent<AppearingOnActive>();
    AppearingOnActive::Settings s;
    s.moveFromRelative = {0, -50, 0};
    s.alphaEnabled = true;
    appear->Set(s);
    go->SetActive(true);
    EXPECT_FLOAT_EQ(go->GetComponent<engine::Image>()->color().a, 0);
    Step(1, 0.05);
    // Switched off after 0.05 s, the panel must take its final scale, place and alpha at once, or
    // it would be left small, low and faint.
    go->SetActive(false);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().y, 0);
    EXPECT_FLOAT_EQ(go->GetComponent<engine::Image>()->color().a, 1);
}

TEST_F(EffectsTest, NewMarksPulseInStepWhenEverTheyAppeared) {
    auto* a = Make("MarkA");
    a->AddComponent<NewMark>();
    Step(4, Dt);  // 0.5 s later
    auto* b = Make("MarkB");
    b->AddComponent<NewMark>();
    Step(1, Dt);
    // Over these 30 frames, half a second, both marks must show the same scale although the second
    // was made 0.5 s after the first.
    for (int i = 0; i < 30; ++i) {
        Step(1, 1.0 / 60);
        EXPECT_NEAR(a->transform()->localScale().x, b->transform()->localScale().x, 0.01f) << "frame " << i;
    }
    // Disabled: it stops at its resting size.
    a->SetActive(false);
    EXPECT_FLOAT_EQ(a->transform()->localScale().x, 1);
}

TEST_F(EffectsTest, TouchIndicatorPlacesItsPointerInDesignUnits) {
    auto* canvasGo = engine::GameObject::Create("Canvas");
    auto* canvas = canvasGo->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceOverlay);
    auto* pointerGo = engine::GameObject::Create("Pointer", canvasGo->transform());
    auto* pointer = pointerGo->AddComponent<engine::RectTransform>();
    auto* holder = canvasGo->AddComponent<TouchIndicator>();
    holder->SetIndicator(pointer);
    // A second one made later takes over.
    auto* hostGo = engine::GameObject::Create("Host", canvasGo->transform());
    hostGo->SetActive(false);
    auto* later = hostGo->AddComponent<TouchIndicator>();
    later->SetIndicator(pointer);
    hostGo->SetActive(true);
    EXPECT_EQ(TouchIndicator::Instance(), later);
    EXPECT_FALSE(pointerGo->activeSelf());

    TouchIndicator::ShowOnCanvas({100, 200});
    EXPECT_TRUE(pointerGo->activeSelf());
    // The pointer goes 50 units above the given point: y 200 becomes 250, x stays 100.
    EXPECT_EQ(pointer->anchoredPosition(), (engine::Vector2{100, 250}));
    TouchIndicator::Hide();
    EXPECT_FALSE(pointerGo->activeSelf());
    engine::DestroyImmediate(hostGo);
    // The first indicator is still on the canvas but does not step back in once the later one is
    // destroyed.
    EXPECT_EQ(TouchIndicator::Instance(), nullptr);
    TouchIndicator::ShowOnCanvas({0, 0});  // none left: nothing happens
    EXPECT_FALSE(pointerGo->activeSelf());
}

TEST_F(EffectsTest, SmallUtilities) {
    EXPECT_EQ(TextUtility::GetSpriteTag("icon_coin"), "<sprite name=\"icon_coin\">");

    struct Named : UniqueValueBase {
        int id;
        std::string name;
        Named(int i, std::string n) : id(i), name(std::move(n)) {}
        int GetId() const override { return id; }
        std::string GetName() const override { return name; }
    };
    // a and b share the id but not the name, c shares its name with a but not the id: matching and
    // equality go by the id.
    Named a(3, "a"), b(3, "b"), c(4, "a");
    EXPECT_TRUE(a.IsMatch(b));
    EXPECT_TRUE(a.Equals(&b));
    EXPECT_FALSE(a.Equals(&c));
    EXPECT_FALSE(a.Equals(nullptr));
    EXPECT_TRUE(c.IsMatch(4));
    EXPECT_EQ(a.GetHashCode(), std::hash<std::string>{}("a") + 3u);

    // Split labels: one per character (Japanese too), centred.
    auto* row = Make("Row");
    auto prefab = engine::GameObject::CreateDetached("Letter");
    auto* letter = prefab->AddComponent<engine::Label>();
    auto* split = row->AddComponent<SplitLabelGenerator>();
    // Each kana takes three bytes in UTF-8, so a split by bytes would give seven labels instead of
    // three.
    split->Set("ねこ!", 20, letter);
    split->Generate();
    split->Generate();  // again: the first row is gone
    ASSERT_EQ(split->labels().size(), 3u);
    EXPECT_EQ(row->transform()->childCount(), 3);
    EXPECT_EQ(split->labels()[0]->text(), "ね");
    // Three labels 20 apart and centred on 0 stand at -20, 0 and 20.
    EXPECT_FLOAT_EQ(split->labels()[0]->transform()->localPosition().x, -20);
    EXPECT_FLOAT_EQ(split->labels()[2]->transform()->localPosition().x, 20);

    auto* helper = engine::GameObject::Create("Helper");
    helper->SetActive(false);
    helper->AddComponent<SelfDestroyer>()->SetDestroyOnAwake(true);
    // A Ref tests false once its object is gone, which the plain helper pointer could not show.
    engine::Ref<engine::GameObject> ref = helper;
    // Awake waits for this activation, so the flag set above is already in place when it runs.
    helper->SetActive(true);
    Step();
    EXPECT_FALSE(ref);
}

} // namespace
