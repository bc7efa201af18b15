/*
 * Checks the component base class and the small helper functions for transforms, rects, graphics,
 * tweens, numbers and strings. Tests on scene objects run inside an engine fixture and advance
 * time by stepping frames, which matters for delayed actions, deferred destruction and tweens. The
 * number and string helpers are plain functions and are tested without an engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/DotweenExtensions.h"
#include "foundation/GameObjectExtensions.h"
#include "foundation/GraphicExtensions.h"
#include "foundation/PrimitiveExtensions.h"
#include "foundation/RectTransformExtensions.h"
#include "foundation/StringExtensions.h"
#include "foundation/TransformExtensions.h"
#include "harness/EngineFixture.h"

namespace {

using Korvane::CustomMonoBehaviour;
using Korvane::TransformExtensions;
using Korvane::Scripts::Utility::PrimitiveExtensions;

// An empty subclass, so whatever it does comes from the base class.
class Probe : public CustomMonoBehaviour {};

class ComponentBaseTest : public engine::testing::EngineFixture {};

TEST_F(ComponentBaseTest, IsActiveReadsTheOwnFlagEvenUnderAnInactiveParent) {
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    engine::GameObject* child = engine::GameObject::Create("Child", parent->transform());
    auto* probe = child->AddComponent<Probe>();
    // From here the child is inactive in the hierarchy while its own flag is still set; IsActive
    // must report the flag.
    parent->SetActive(false);
    EXPECT_TRUE(probe->IsActive());
    EXPECT_FALSE(child->activeInHierarchy());
    probe->Deactivate();
    EXPECT_FALSE(probe->IsActive());
    probe->Activate();
    EXPECT_TRUE(child->activeSelf());
}

TEST_F(ComponentBaseTest, ActionAfterDelayRunsOnGameTimeAndDiesWithItsObject) {
    engine::GameObject* go = engine::GameObject::Create("Timer");
    auto* probe = go->AddComponent<Probe>();
    int fired = 0;
    probe->ActionAfterDelay(0.5f, [&] { ++fired; });

    // With the time scale at 0 the delay must not advance, so 120 frames, far more than half a
    // second, leave the action waiting.
    engine().SetTimeScale(0);
    Step(120);
    EXPECT_EQ(fired, 0);
    engine().SetTimeScale(1);
    // A step is 1/60 s, so 0.5 s is 30 frames. After 29 the action is still pending; 3 more pass
    // the mark with room for float rounding.
    Step(29);
    EXPECT_EQ(fired, 0);
    Step(3);
    EXPECT_EQ(fired, 1);
    // Another second shows that the action runs once and does not repeat.
    Step(60);
    EXPECT_EQ(fired, 1);

    engine::GameObject* doomed = engine::GameObject::Create("Doomed");
    doomed->AddComponent<Probe>()->ActionAfterDelay(0.1f, [&] { ++fired; });
    // Two frames are about 0.03 s of the 0.1 s delay, so the object is destroyed with its action
    // pending. The 30 frames that follow would have been enough to fire it.
    Step(2);
    engine::Destroy(doomed);
    Step(30);
    EXPECT_EQ(fired, 1);
}

TEST_F(ComponentBaseTest, RectTransformIsLookedUpAgainOnceTheCachedOneIsGone) {
    engine::GameObject* go = engine::GameObject::Create("Rect");
    auto* probe = go->AddComponent<Probe>();
    // Asking before a RectTransform exists gives null, and that answer must not stick: the next
    // call has to find the one just added.
    EXPECT_EQ(probe->rectTransform(), nullptr);
    auto* first = go->AddComponent<engine::RectTransform>();
    EXPECT_EQ(probe->rectTransform(), first);
    // After this the pointer cached from the previous lookup refers to a removed component, so
    // rectTransform() has to notice that and search again.
    auto* second = go->AddComponent<engine::RectTransform>();  // replaces the first
    EXPECT_EQ(probe->rectTransform(), second);
}

TEST_F(ComponentBaseTest, TransformFormsChangeOnlyTheirCoordinate) {
    engine::Transform* t = engine::GameObject::Create("T")->transform();
    t->SetLocalPosition({1, 2, 3});
    TransformExtensions::SetLocalPositionY(t, 5);
    EXPECT_EQ(t->localPosition(), (engine::Vector3{1, 5, 3}));
    TransformExtensions::AddLocalPositionZ(t, -1);
    EXPECT_EQ(t->localPosition(), (engine::Vector3{1, 5, 2}));

    TransformExtensions::AddLocalScaleX(t, 0.5f);
    EXPECT_EQ(t->localScale(), (engine::Vector3{1.5f, 1, 1}));
    TransformExtensions::SetLocalScale(t, 2);
    EXPECT_EQ(t->localScale(), (engine::Vector3{2, 2, 2}));

    TransformExtensions::SetLocalEulerAnglesZ(t, 45);
    TransformExtensions::AddLocalEulerAnglesZ(t, 45);
    EXPECT_FLOAT_EQ(t->localEulerAngles().z, 90);

    engine::Transform* child = engine::GameObject::Create("Child", t)->transform();
    child->SetLocalPosition({0, 0, 0});
    // The parent stands at (1, 5, 2), scaled by 2 and turned 90 degrees about z, so a world x is
    // not a local x. To move the child from world x 1 to 10 its local y has to change, and its
    // world y must still equal the parent's.
    TransformExtensions::SetPositionX(child, 10);
    EXPECT_FLOAT_EQ(child->position().x, 10);
    EXPECT_FLOAT_EQ(child->position().y, t->position().y);
}

TEST_F(ComponentBaseTest, DestroyChildrenWaitsForTheFrameEndAndTheImmediateFormDoesNot) {
    engine::Transform* empty = engine::GameObject::Create("Empty")->transform();
    // A parent without children is valid input and stays unchanged.
    TransformExtensions::DestroyChildrenImmidiately(empty);
    EXPECT_EQ(empty->childCount(), 0);

    engine::Transform* parent = engine::GameObject::Create("Parent")->transform();
    for (int i = 0; i < 3; ++i) engine::GameObject::Create("Child", parent);
    // The children are only marked here: they still count until the frame ends, so code that
    // refills the parent in the same frame would see old and new ones together.
    TransformExtensions::DestroyChildren(parent);
    EXPECT_EQ(parent->childCount(), 3);
    Step();
    EXPECT_EQ(parent->childCount(), 0);

    for (int i = 0; i < 3; ++i) engine::GameObject::Create("Child", parent);
    TransformExtensions::DestroyChildrenImmidiately(parent);
    EXPECT_EQ(parent->childCount(), 0);
}

TEST_F(ComponentBaseTest, ComponentsInChildrenLeaveOutTheObjectItself) {
    engine::GameObject* root = engine::GameObject::Create("Root");
    root->AddComponent<Probe>();
    engine::GameObject* a = engine::GameObject::Create("A", root->transform());
    auto* pa = a->AddComponent<Probe>();
    engine::GameObject* b = engine::GameObject::Create("B", a->transform());
    auto* pb = b->AddComponent<Probe>();
    // Makes the flag matter: with false only the probe on A is returned, with true the one on B as
    // well, parent before child. The root's own probe is left out both times.
    b->SetActive(false);

    EXPECT_EQ(TransformExtensions::GetComponentsInChildrenWithoutSelf<Probe>(root->transform(), false),
              (std::vector<Probe*>{pa}));
    EXPECT_EQ(Korvane::GameObjectExtensions::GetComponentsInChildrenWithoutSelf<Probe>(root, true),
              (std::vector<Probe*>{pa, pb}));
}

TEST_F(ComponentBaseTest, InstantiateSelfClonesTheWholeObjectUnderTheParent) {
    engine::GameObject* original = engine::GameObject::Create("Template");
    original->transform()->SetLocalPosition({5, 6, 0});
    auto* probe = original->AddComponent<Probe>();
    engine::GameObject::Create("Part", original->transform());
    engine::Transform* parent = engine::GameObject::Create("Parent")->transform();
    // The offset tells the two ways of parenting apart. With false the copy keeps its local
    // position (5, 6, 0); keeping the world position instead would give a local x of 5 - 100 =
    // -95.
    parent->SetPosition({100, 0, 0});

    Probe* copy = Korvane::GameObjectExtensions::InstantiateSelf(*probe, parent, false);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, probe);
    EXPECT_EQ(copy->transform()->parent(), parent);
    EXPECT_EQ(copy->transform()->localPosition(), (engine::Vector3{5, 6, 0}));
    // The "Part" child came along, so the whole object was cloned and not just the component.
    EXPECT_EQ(copy->transform()->childCount(), 1);
}

TEST_F(ComponentBaseTest, RectAndGraphicFormsKeepTheOtherValues) {
    engine::GameObject* go = engine::GameObject::Create("Ui");
    auto* rt = go->AddComponent<engine::RectTransform>();
    Korvane::RectTransformExtensions::SetAnchorPosition(rt, 3, 4);
    Korvane::RectTransformExtensions::SetAnchorPositionX(rt, 7);
    // Traced: (3, 4), then x set to 7 gives (7, 4), then adding 1 and 1 gives (8, 5). The third
    // amount, 99, has no effect on the two-dimensional anchored position.
    Korvane::RectTransformExtensions::AddAnchorPosition(rt, 1, 1, 99);
    EXPECT_EQ(rt->anchoredPosition(), (engine::Vector2{8, 5}));
    rt->SetAnchorMax({0.5f, 0.5f});
    Korvane::RectTransformExtensions::SetAnchorMaxY(rt, 1);
    EXPECT_EQ(rt->anchorMax(), (engine::Vector2{0.5f, 1}));

    auto* image = go->AddComponent<engine::Image>();
    Korvane::GraphicExtensions::SetColor(image, 0.1f, 0.2f, 0.3f, 0.4f);
    // Each call replaces one channel, so red 0.1 and blue 0.3 must come through from SetColor.
    Korvane::GraphicExtensions::SetAlpha(image, 1);
    Korvane::GraphicExtensions::SetGreen(image, 0.9f);
    EXPECT_EQ(image->color(), (engine::Color{0.1f, 0.9f, 0.3f, 1}));
}

TEST_F(ComponentBaseTest, ExpandPulsesFromTheCurrentScaleAndBack) {
    engine::Transform* t = engine::GameObject::Create("Pulse")->transform();
    t->SetLocalScale({2, 2, 2});
    // The factor applies to the current scale: 2 * 1.2 = 2.4 at the halfway point, then back to 2
    // at 0.3 s. A pulse that assumed a scale of 1 would peak at 1.2.
    Korvane::DotweenExtensions::DOExpand(t, 1.2f, 0.3f);
    Step(9);  // 0.15 s
    EXPECT_NEAR(t->localScale().x, 2.4f, 1e-3f);
    EXPECT_NEAR(t->localScale().z, 2.4f, 1e-3f);
    Step(9);
    EXPECT_NEAR(t->localScale().x, 2.0f, 1e-3f);
}

TEST(PrimitiveExtensionsTest, ClampedTimesAndPercent) {
    EXPECT_EQ(PrimitiveExtensions::Clamped(10, 0, 10), 10);
    EXPECT_EQ(PrimitiveExtensions::Clamped(-1, 0, 10), 0);
    EXPECT_EQ(PrimitiveExtensions::Clamped(5, 0, 10), 5);
    EXPECT_FLOAT_EQ(PrimitiveExtensions::Clamped(1.5f, 0.0f, 1.0f), 1.0f);

    int calls = 0;
    // Zero and negative counts run nothing.
    PrimitiveExtensions::Times(0, [&] { ++calls; });
    PrimitiveExtensions::Times(-3, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    std::vector<int> seen;
    PrimitiveExtensions::Times(3, [&](int i) { seen.push_back(i); });
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));

    // Decimal arithmetic, not float: 0.57f * 100 is 56.99... as a float.
    const std::pair<float, int> percents[] = {{0.29f, 29}, {1.0f, 100}, {0.57f, 57}, {0.07f, 7},
                                              {-0.29f, -29}, {0.999f, 99}, {0.0f, 0}, {1e12f, 2147483647}};
    // The fraction is cut, not rounded: 0.999 is 99.9 percent and gives 99. Negative values mirror
    // positive ones, and a result too large for an int stops at 2147483647.
    for (auto [value, expected] : percents) EXPECT_EQ(PrimitiveExtensions::ToPercent(value), expected) << value;

    // Cuts toward zero, so -2.9 gives -2 and not -3; values beyond the int range are limited to
    // its end.
    EXPECT_EQ(PrimitiveExtensions::ToInt(-2.9f), -2);
    EXPECT_EQ(PrimitiveExtensions::ToInt(1e20), 2147483647);
    EXPECT_FLOAT_EQ(PrimitiveExtensions::ToRate(25), 0.25f);
    // There are 10,000,000 ticks to a second, so 1.5 s is 15,000,000.
    EXPECT_EQ(PrimitiveExtensions::ToTimeSpanSeconds(1.5f).Ticks(), 15'000'000);
}

TEST(StringExtensionsTest, RichTextTags) {
    // Zero leaves the size empty, a positive number gets an explicit plus sign, and a negative one
    // already carries its own.
    EXPECT_EQ(Korvane::StringExtensions::AddRelativeSizeTag("x", 0), "<size=>x</size>");
    EXPECT_EQ(Korvane::StringExtensions::AddRelativeSizeTag("x", 12), "<size=+12>x</size>");
    EXPECT_EQ(Korvane::StringExtensions::AddRelativeSizeTag("x", -3), "<size=-3>x</size>");
    EXPECT_EQ(Korvane::StringExtensions::AddSizeTag("x", 40), "<size=40>x</size>");
    // Channels become two hex digits each, alpha last. 0.5 * 255 = 127.5 is rounded up to 128,
    // which is 80 in hex.
    EXPECT_EQ(Korvane::StringExtensions::AddColorTag("x", engine::Color{1, 0.5f, 0, 1}), "<color=#FF8000FF>x</color>");
    EXPECT_EQ(Korvane::StringExtensions::Formats("{0:#,0} / {1}", 1234567, "a"), "1,234,567 / a");
}

} // namespace
