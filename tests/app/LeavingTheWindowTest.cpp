/*
 * Checks that closing or minimising the desktop window writes the save, and that no game time
 * passes while it is minimised. Events go through SDL's queue, so a pushed event takes effect when
 * Run or RunFrame next reads it. The save file's existence is the sign that a save happened.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "data/save/Save.h"
#include "engine/core/GameObject.h"
#include "engine/sdl/SdlApp.h"
#include "engine/storage/DataFolder.h"
#include "foundation/MainScene.h"
#include "harness/EngineFixture.h"
#include "story/TutorialPlayer.h"

namespace {

using namespace Korvane::Scripts::SaveData;
using Korvane::Scripts::Scenes::Common::TutorialPlayer;

// The desktop window over the game's main scene, after the tutorial, with a table on sale.
class LeavingTheWindowTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::sdl::SdlApp::Options options;
        options.offscreen = true;
        app = std::make_unique<engine::sdl::SdlApp>(engine(), options);
        Save::DoLoad();
        TutorialPlayer::SetPlayed(TutorialPlayer::TutorialKind::TutorialFinish);
        Save::StoreTables().SetItem(1, 1, 5, 1);
        ASSERT_NE(engine().scenes().GetActiveScene(), nullptr);
        Korvane::Scripts::Scenes::Main::MainScene::Build(*engine().scenes().GetActiveScene());
        app->RunFrame(1.0 / 60);
    }
    void TearDown() override {
        // The app was built over the fixture's engine, so it goes before the fixture is torn down.
        app.reset();
        EngineFixture::TearDown();
    }
    static void Push(Uint32 type, Uint8 windowEvent = 0) {
        SDL_Event e{};
        e.type = type;
        e.window.event = windowEvent;
        SDL_PushEvent(&e);
    }
    static bool Saved() { return std::filesystem::exists(engine::DataFolder::Path() / "bundle.dat"); }

    std::unique_ptr<engine::sdl::SdlApp> app;
};

TEST_F(LeavingTheWindowTest, ClosingTheWindowSavesWithTheBackgroundSaleRunning) {
    // Without this, a file left by the setup would let the later check pass with no save on
    // closing.
    ASSERT_FALSE(Saved());
    Push(SDL_QUIT);
    EXPECT_EQ(app->Run(100, true), 1);
    ASSERT_TRUE(Saved());
    // Drops the data in memory, so the sale's state below has to come from the file.
    SaveDataManager::RecreateInstance();
    Save::DoLoad();
    EXPECT_TRUE(Save::BackgroundSale().IsStarted());
}

TEST_F(LeavingTheWindowTest, AMinimisedWindowRunsNoGameTime) {
    Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
    app->RunFrame(0.5);
    EXPECT_TRUE(Saved()) << "leaving saves";
    // Taken after the frame that handles the minimising, so only the ten frames that follow are
    // measured.
    const double time = engine::Time::time();
    const int frame = engine::Time::frameCount();
    for (int i = 0; i < 10; ++i) app->RunFrame(0.5);
    EXPECT_EQ(engine::Time::time(), time);
    EXPECT_EQ(engine::Time::frameCount(), frame);
    Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED);
    app->RunFrame(0.5);
    // Only the restoring frame's 0.5 is added; the 10 x 0.5 = 5 seconds spent minimised are not
    // caught up.
    EXPECT_EQ(engine::Time::time(), time + 0.5);
}

} // namespace
