/*
 * Runs a two-scene demo from start to return: the scenes are registered, the first is loaded, and
 * frames are stepped until the second is current and then the first again. Each wait has a step
 * limit, so a switch that never comes fails instead of hanging. After each switch the scene left
 * behind must be gone.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "foundation/FadeScreen.h"
#include "foundation/FoundationScenes.h"
#include "foundation/SceneLoader.h"
#include "foundation/demo/SwitchDemoScenes.h"
#include "harness/EngineFixture.h"

namespace {

using Korvane::Scripts::Demo::SwitchDemoScenes;
using Korvane::Scripts::Scenes::Main::FadeScreen;
using Korvane::Scripts::Scenes::Main::SceneLoader;

class SwitchDemoTest : public engine::testing::EngineFixture {};

TEST_F(SwitchDemoTest, StartsAloneThenSwitchesBackAndForthThroughAWhiteFade) {
    Korvane::Scripts::RegisterFoundationScenes();
    SwitchDemoScenes::Register();
    engine().scenes().LoadSceneAsync(SwitchDemoScenes::SceneA);

    // An empty name stands for no manager yet, so the predicates can run before a scene is up.
    auto current = [] {
        auto* manager = SceneLoader::CurrentSceneManager();
        return manager ? manager->GetSceneName() : std::string();
    };
    ASSERT_TRUE(rt->StepUntil([&] { return current() == SwitchDemoScenes::SceneA; }, 10));

    // Shown for a second, then a half-second cover: there is a frame with the screen half white.
    bool sawMidFade = false;
    ASSERT_TRUE(rt->StepUntil(
        [&] {
            // Sampled inside the predicate because the half-covered screen lasts only some frames
            // of the switch.
            engine::Image* image = FadeScreen::Instance()->fadeImage();
            if (image->gameObject()->activeSelf() && image->color().a > 0.3f && image->color().a < 0.7f) {
                sawMidFade = sawMidFade || image->color().r == 1.0f;
            }
            return current() == SwitchDemoScenes::SceneB;
        },
        200));
    EXPECT_TRUE(sawMidFade);
    EXPECT_EQ(engine().scenes().GetSceneByName(SwitchDemoScenes::SceneA), nullptr);

    ASSERT_TRUE(rt->StepUntil([&] { return current() == SwitchDemoScenes::SceneA; }, 300));
    EXPECT_EQ(engine().scenes().GetSceneByName(SwitchDemoScenes::SceneB), nullptr);
    EXPECT_TRUE(rt->errors().empty());
}

} // namespace
