#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "collecting/screens/SceneFixture.h"
#include "app/OffscreenShot.h"
#include "engine/sdl/SdlApp.h"
#include "engine/l10n/Localization.h"
#include "foundation/LocalizedString.h"

namespace {

using namespace collecting_screens_test;

// The scripted quest in the desktop window (offscreen), with a picture of the map and its
// panel, the party window, the battle and the result window, in each language. The pictures land in the
// test's working folder for a person to look at.
class CollectingScreensTest : public SceneFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        offscreen_shot::UseLanguage(GetParam());
        app = offscreen_shot::OffscreenApp(engine());
    }
    void TearDown() override {
        app.reset();
        SceneFixture::TearDown();
    }
    void Shot(const std::string& name) {
        offscreen_shot::Write(*app, "screenshot-collecting-" + name + "-" + GetParam() + ".png");
    }

    std::unique_ptr<engine::sdl::SdlApp> app;
};

TEST_P(CollectingScreensTest, TheMapThePartyWindowAndTheResultOfAScriptedQuest) {
    EnterCollecting();
    Click(Dungeon(1)->button());
    Step(30);
    Shot("map");
    Click(Dungeon(1)->button());
    PartyMemberSelectWindow* window = nullptr;
    ASSERT_TRUE(rt->StepUntil([&] { return (window = PartyWindow()) && window->windowController()->IsOpened(); }, 60));
    Click(Cell(1)->plusButton());
    Click(Cell(2)->plusButton());
    Step(30);
    Shot("party");
    Click(window->decideButton());
    Step(200);
    Shot("battle");
    CollectingResultWindow* result = Fight();
    ASSERT_NE(result, nullptr);
    Step(30);
    Shot("result");
    Click(result->returnButton());
    ASSERT_TRUE(StepUntilMap());
    EXPECT_TRUE(rt->errors().empty()) << rt->errors().front();
}

INSTANTIATE_TEST_SUITE_P(Languages, CollectingScreensTest, ::testing::Values("ja", "en"));

} // namespace
