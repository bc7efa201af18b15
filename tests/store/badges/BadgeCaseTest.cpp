/*
 * Checks the badge case on a live canvas: which badges flash as they turn visible, how the shine
 * moves over time, and what the draw list gains from shine and light. The first two tests build
 * the case under an inactive canvas, switch the canvas on and then step frames, reading a badge's
 * state from the material of its effect player. The last works on a plain image instead, changing
 * its material and components and looking at the commands built for it each time.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/ui/ColorEffect.h"
#include "engine/ui/Outline.h"
#include "store/StoreScreenFixture.h"
#include "store/badges/BadgeCase.h"
#include "store/badges/BadgeEffectPlayer.h"
#include "store/badges/BadgeTemplates.h"

namespace {

using namespace Korvane::Scripts::Scenes::Store;

class BadgeCaseTest : public store_testing::StoreScreenFixture {
protected:
    static float Shine(const BadgeCase* c, int id) {
        return c->badgeImage(id)->GetComponent<BadgeEffectPlayer>()->material()->GetFloat(BadgeEffectPlayer::ShineLocation());
    }
    static float Brightness(const BadgeCase* c, int id) {
        return c->badgeImage(id)->GetComponent<BadgeEffectPlayer>()->material()->GetFloat(BadgeEffectPlayer::Brightness());
    }
    // The commands drawn from a graphic, in order.
    std::vector<engine::DrawCommand> DrawnFrom(const engine::Component* g) {
        std::vector<engine::DrawCommand> out;
        for (const auto& c : builder.Build().commands)
            if (c.source == g) out.push_back(c);
        return out;
    }
    engine::DrawListBuilder builder;
};

TEST_F(BadgeCaseTest, AllSixShowAndOnlyThoseThatTurnedVisibleFlash) {
    // The canvas stays off while the case is built, so that badge 4 is already visible when the
    // canvas goes on; that is the difference the loop below tests.
    canvas->gameObject()->SetActive(false);
    BadgeCase* badges = BadgeTemplates::BuildBadgeCase(canvas->transform(), {0, 0});
    // The template starts all six hidden; one shown already by the scene does not flash.
    badges->badgeImage(4)->gameObject()->SetActive(true);
    canvas->gameObject()->SetActive(true);
    Step();
    for (int id = 1; id <= 6; ++id) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(badges->badgeImage(id)->gameObject()->activeSelf());
        EXPECT_EQ(Brightness(badges, id) > 0.9f, id != 4);
    }
    // Each has a copy of its own.
    EXPECT_NE(badges->badgeImage(1)->materialForDrawing(), badges->badgeImage(2)->materialForDrawing());
    Step(45);  // 0.75 s: the flash is over
    EXPECT_FLOAT_EQ(Brightness(badges, 1), 0);
}

TEST_F(BadgeCaseTest, TheShineSweepsOnUnscaledTimeAndLoops) {
    canvas->gameObject()->SetActive(false);
    BadgeCase* badges = BadgeTemplates::BuildBadgeCase(canvas->transform(), {0, 0});
    canvas->gameObject()->SetActive(true);
    engine::Engine::Current().SetTimeScale(0);  // a paused game: the shine goes on
    struct Mark {
        int frames;  // from the start, at 60 a second
        float shine;
    };
    // The marks fit a sweep of 60 frames, a rest at 1 and a new start at frame 150: frame 30 gives
    // 30 / 60 = 0.5, frame 120 still gives 1, and frame 165 gives (165 - 150) / 60 = 0.25.
    const Mark marks[] = {{30, 0.5f}, {60, 1.0f}, {120, 1.0f}, {165, 0.25f}};
    int at = 0;
    for (const Mark& m : marks) {
        // Marks count from the start, so only the frames since the last mark are stepped: 30, 30,
        // 60, then 45.
        Step(m.frames - at);
        at = m.frames;
        EXPECT_NEAR(Shine(badges, 1), m.shine, 0.03f) << m.frames;
    }
}

TEST_F(BadgeCaseTest, TheShineBandAndTheHintLightAreAddedWithinThePicture) {
    auto* image = engine::GameObject::Create("Picture", canvas->transform())->AddComponent<engine::Image>();
    image->rectTransform()->SetSizeDelta({100, 100});
    image->SetSprite(std::make_shared<engine::Sprite>("box", "box.png", 100, 100, engine::Vector2{0.5f, 0.5f},
                                                      engine::Vector4{}, 100.f));
    // The image gets a copy of its material, so the floats set below do not write to the one it
    // began with.
    auto material = std::make_shared<engine::Material>(*image->material());
    image->SetMaterial(material);
    struct Case {
        float location;
        bool band;
    };
    for (const Case& c : {Case{0, false}, Case{0.5f, true}, Case{1, false}}) {
        SCOPED_TRACE(c.location);
        material->SetFloat("_ShineLocation", c.location);
        const auto drawn = DrawnFrom(image);
        ASSERT_GE(drawn.size(), 1u);
        std::vector<engine::DrawCommand> added;
        for (const auto& d : drawn)
            if (d.additive) added.push_back(d);
        ASSERT_EQ(added.size(), c.band ? 1u : 0u);
        // Without a band `added` is empty, and indexing it below would read past its end.
        if (!c.band) continue;
        const auto& picture = drawn.front();
        const float left = picture.corners[0].x, right = picture.corners[1].x;
        EXPECT_GT(added[0].corners[0].x, left);
        EXPECT_LT(added[0].corners[1].x, right);
        EXPECT_LT(added[0].corners[1].x - added[0].corners[0].x, (right - left) / 3) << "a narrow band";
        // The band's part of the texture must match its place: starting 40 of 100 units from the
        // left edge, it has to start at u = 0.4.
        EXPECT_NEAR(added[0].uvs[0].x, (added[0].corners[0].x - left) / (right - left), 0.01f) << "its own part";
    }

    // A location of 0 draws no band, so an additive command counted below can come only from the
    // components.
    material->SetFloat("_ShineLocation", 0);
    auto* glow = image->gameObject()->AddComponent<engine::Outline>();
    auto* light = image->gameObject()->AddComponent<engine::ColorEffect>();
    for (bool on : {false, true}) {
        glow->SetEnabled(on);
        light->SetEnabled(on);
        int silhouettes = 0, additive = 0;
        for (const auto& d : DrawnFrom(image)) {
            silhouettes += d.silhouette;
            additive += d.additive;
        }
        EXPECT_EQ(silhouettes, on ? 4 : 0);
        EXPECT_EQ(additive, on ? 1 : 0);
    }
}

} // namespace
