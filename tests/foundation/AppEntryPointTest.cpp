/*
 * Checks what the app's entry hook sets up on a first and a later launch, then the frame rate
 * table and the camera's fit to the screen. The launch tests replace the engine but keep the data
 * folder, so a value seen after the second launch has survived the change of engine. The camera
 * tests set a resolution, step one frame and read the camera back.
 */
#include "foundation/AppEntryPoint.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "data/save/Save.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/storage/DataFolder.h"
#include "foundation/CameraAspectController.h"
#include "foundation/FrameRateSetter.h"
#include "harness/EngineFixture.h"

namespace {

using namespace Korvane::Scripts::SaveData;
using namespace Korvane::Scripts::SaveData::SaveData;
using Korvane::Scripts::Scenes::AppEntryPoint;
using Korvane::Scripts::Utility::CameraAspectController;
using Korvane::Scripts::Utility::FrameRateSetter;

// Launches of the app, each on a fresh engine, over one data folder that outlives them.
class AppLaunches : public ::testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        // The process id separates test processes running side by side, and the counter separates
        // tests within one process: process 4321 uses "marquet-launch-4321-0", then
        // "marquet-launch-4321-1". Ids are reused by the system, so leftovers under the same name
        // are removed before use.
        _folder = std::filesystem::temp_directory_path() /
                  ("marquet-launch-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(_folder);
        engine::DataFolder::SetOverride(_folder);
    }
    void TearDown() override {
        // The engine goes first, while its folder is still in place; only then is the override
        // cleared and the folder deleted. The error code overload keeps a failed deletion from
        // throwing out of the teardown.
        _engine.reset();
        engine::DataFolder::SetOverride({});
        std::error_code ec;
        std::filesystem::remove_all(_folder, ec);
    }

    // Ends the running launch, if any, and starts the next one up to the entry hook.
    void Launch() {
        // A separate reset is needed: assigning the new engine directly would construct it while
        // the old one was still alive.
        _engine.reset();
        _engine = std::make_unique<engine::Engine>(std::make_shared<engine::FakeClock>(engine::DateTime(2026, 6, 1)));
        engine::Assets().SetRoot(MARQUET_SOURCE_ASSETS);
        AppEntryPoint::Entry();
    }
    // Valid only after Launch, since the pointer is null until then.
    engine::Engine& Current() { return *_engine; }
    const std::filesystem::path& Folder() const { return _folder; }

private:
    std::filesystem::path _folder;
    std::unique_ptr<engine::Engine> _engine;
};

TEST_F(AppLaunches, AFirstLaunchStartsFromTheDefaultsAtSixtyFrames) {
    Launch();
    EXPECT_TRUE(SaveDataManager::Instance().IsLoaded());
    EXPECT_EQ(Save::Store().GetMoney().IntValue(), 100);
    EXPECT_EQ(Save::Log().GetGameplayCount(), 0);
    EXPECT_EQ(Current().targetFrameRate(), 60);
    EXPECT_FALSE(std::filesystem::exists(Folder() / "bundle.dat")) << "the first save comes later";
    EXPECT_TRUE(Save::DoSave(false)) << "a loaded game may save";
    EXPECT_TRUE(std::filesystem::exists(Folder() / "bundle.dat"));
}

TEST_F(AppLaunches, TheNextLaunchFindsTheSaveAndItsPowerSaving) {
    Launch();
    Save::Player().SetName("アンナ");
    Save::Log().AddGameplayCount();
    Save::Config().SetPowerSaving(true);
    ASSERT_TRUE(Save::DoSave(false));

    Launch();
    EXPECT_EQ(Save::Player().GetName(), "アンナ");
    EXPECT_EQ(Save::Log().GetGameplayCount(), 1);
    EXPECT_EQ(Current().targetFrameRate(), 30);

    // The way back is checked too: the setting is switched off, saved, and read again by a third
    // launch.
    Save::Config().SetPowerSaving(false);
    ASSERT_TRUE(Save::DoSave(false));
    Launch();
    EXPECT_EQ(Current().targetFrameRate(), 60);
}

TEST(FrameRateSetterTest, RatesAndRenderIntervals) {
    // A plain TEST has no fixture, so it brings up its own runtime for the static setters to act
    // on.
    engine::testing::TestRuntime rt;
    struct Case {
        FrameRateSetter::Rate rate;
        int fps;
        int interval;
    };
    for (const Case& c : {Case{FrameRateSetter::Rate::Low, 30, 3}, Case{FrameRateSetter::Rate::Middle, 45, 2},
                          Case{FrameRateSetter::Rate::High, 60, 1}}) {
        FrameRateSetter::SetBaseFrameRate(c.rate);
        FrameRateSetter::SetRenderFrameRate(c.rate);
        EXPECT_EQ(rt.engine().targetFrameRate(), c.fps);
        EXPECT_EQ(FrameRateSetter::RenderInterval(), c.interval);
    }
}

class CameraFitTest : public engine::testing::EngineFixture {
protected:
    engine::Camera* MakeCamera() {
        auto* go = engine::GameObject::Create("Main Camera");
        auto* camera = go->AddComponent<engine::Camera>();
        go->AddComponent<CameraAspectController>();
        return camera;
    }
};

TEST_F(CameraFitTest, ANarrowScreenShowsMoreHeightAndAWideOneGetsBars) {
    engine::Screen::SetResolution(1080, 2400);
    auto* camera = MakeCamera();
    Step();
    // 1080 x 2400 has an aspect of 0.45. Keeping 720 units of width gives a height of 720 / 0.45 =
    // 1600, and the orthographic size is half of that.
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 800.0f);
    EXPECT_EQ(camera->rect(), (engine::Rect{0, 0, 1, 1}));

    // The fit follows a change of the screen on the next frame.
    engine::Screen::SetResolution(1536, 2048);
    Step();
    // 1536 x 2048 has an aspect of 0.75, wider than 720 / 1280 = 0.5625. The view keeps its 1280
    // units of height and takes 0.5625 / 0.75 = 0.75 of the width, which leaves 0.125 on each
    // side.
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 640.0f);
    EXPECT_FLOAT_EQ(camera->rect().x, 0.125f);
    EXPECT_FLOAT_EQ(camera->rect().width, 0.75f);
    EXPECT_FLOAT_EQ(camera->rect().height, 1.0f);

    // Exactly the reference shape: neither extra height nor bars, and the narrowed rect of the
    // previous step must be widened again.
    engine::Screen::SetResolution(720, 1280);
    Step();
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 640.0f);
    EXPECT_FLOAT_EQ(camera->rect().width, 1.0f);
}

} // namespace
