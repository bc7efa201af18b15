#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "collecting/screens/SceneFixture.h"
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
        const bool english = std::string(GetParam()) == "en";
        Save::Config().SetLanguage(english ? Korvane::Scripts::System::Language::English
                                           : Korvane::Scripts::System::Language::Japanese);
        engine::L10n().SetCurrentLanguage(english ? "English" : "Japanese");
        engine::sdl::SdlApp::Options options;
        options.offscreen = true;
        app = std::make_unique<engine::sdl::SdlApp>(engine(), options);
    }
    void TearDown() override {
        app.reset();
        SceneFixture::TearDown();
    }
    // Writes the frame and checks it is a picture, not an empty or flat frame.
    void Shot(const std::string& name) {
        const std::filesystem::path png =
            std::filesystem::current_path() / ("screenshot-collecting-" + name + "-" + GetParam() + ".png");
        std::string error;
        ASSERT_TRUE(app->Screenshot(png, &error)) << error;
        SDL_Surface* surface = IMG_Load(png.string().c_str());
        ASSERT_NE(surface, nullptr);
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        std::set<uint32_t> colours;
        for (int y = 0; y < rgba->h; y += 4) {
            const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch);
            for (int x = 0; x < rgba->w; x += 4) colours.insert(row[x]);
        }
        SDL_FreeSurface(rgba);
        SDL_FreeSurface(surface);
        EXPECT_GT(colours.size(), 64u) << name;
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
