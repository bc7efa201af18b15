/*
 * Checks switching between content scenes that live beside a permanent main scene, and the fade
 * screen that covers the switch. Small scenes are registered whose manager, load and teardown
 * write into one shared log, together with the frame and, for manager calls, the state of the fade
 * and of a watched asset. A test starts one scene, clears the log, asks for a switch and steps
 * frames until it is over, then compares the log to see order and timing. Failing managers and
 * scenes show that an error ends the switch without leaving the screen covered. The final fixture
 * drives the fade screen directly.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/AssetSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "foundation/AbstractSceneManager.h"
#include "foundation/FadeScreen.h"
#include "foundation/FoundationScenes.h"
#include "foundation/MainScene.h"
#include "foundation/MainSceneLoader.h"
#include "foundation/SceneLoader.h"
#include "foundation/ui/MessageWindow.h"
#include "foundation/ui/UiKitTemplates.h"
#include "harness/EngineFixture.h"

namespace {

using Korvane::Scripts::Scenes::Common::AbstractSceneManager;
using Korvane::Scripts::Scenes::Common::MainSceneLoader;
using Korvane::Scripts::Scenes::Main::FadeScreen;
using Korvane::Scripts::Scenes::Main::MainScene;
using Korvane::Scripts::Scenes::Main::SceneLoader;
using SceneName = SceneLoader::SceneName;

// What a scene-switch test writes down: each entry carries the frame and the fade's state.
struct SwitchLog {
    std::vector<std::string> entries;
    // Runs parallel to entries: the frame at an index belongs to the entry at the same index, so
    // both must be filled and cleared together.
    std::vector<int> frames;
    // A weak pointer, so that the log can tell whether the asset still exists without keeping it
    // alive.
    std::weak_ptr<const void> probeAsset;

    static std::string FadeState() {
        FadeScreen* screen = FadeScreen::Instance();
        engine::Image* image = screen ? screen->fadeImage() : nullptr;
        // A missing fade screen or image counts as hidden too, so the state can be asked for
        // before the main scene exists.
        if (!image || !image->gameObject()->activeSelf()) return "hidden";
        return image->color().a >= 1 ? "covered" : "partial";
    }
    void Add(const std::string& what, bool withState = true) {
        std::string entry = what;
        // An empty weak pointer counts as expired, so tests that set no asset to watch read
        // "asset=freed" throughout.
        if (withState) entry += " fade=" + FadeState() + (probeAsset.expired() ? " asset=freed" : " asset=cached");
        entries.push_back(entry);
        frames.push_back(engine::Time::frameCount());
    }
    // Matches by prefix, so callers can leave out the state at the end of an entry, and returns
    // the first match or -1. "Store.OnExit" is also a prefix of "Store.OnExitTransitionFinished";
    // it finds the right entry because OnExit is logged earlier.
    int FrameOf(const std::string& prefix) const {
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i].rfind(prefix, 0) == 0) return frames[i];
        return -1;
    }
};

// Which hook of a manager fails, for the error-path cases.
enum class Fail { None, OnExit, OnExitTransitionFinished, OnInitialize, OnEnter, OnEnterTransitionFinished };

class RecordingSceneManager : public AbstractSceneManager {
public:
    // Has to be called right after the component is added and before a frame runs, since the hooks
    // use the log pointer without a null check.
    void Setup(SwitchLog* log, std::string scene, std::string tag, Fail fail) {
        _log = log;
        _scene = std::move(scene);
        _tag = std::move(tag);
        _fail = fail;
    }
    void OnInitialize(const std::any& parameter) override {
        // The cast throws std::bad_any_cast for anything but an int, so a test may pass an int or
        // nothing.
        std::string text = parameter.has_value() ? std::to_string(std::any_cast<int>(parameter)) : "none";
        Record("OnInitialize param=" + text, Fail::OnInitialize);
    }
    void OnEnter() override { Record("OnEnter", Fail::OnEnter); }
    void OnEnterTransitionFinished() override { Record("OnEnterTransitionFinished", Fail::OnEnterTransitionFinished); }
    void OnExit() override { Record("OnExit", Fail::OnExit); }
    void OnExitTransitionFinished() override { Record("OnExitTransitionFinished", Fail::OnExitTransitionFinished); }
    std::string GetSceneName() const override { return _scene; }

private:
    // The entry is written before the throw, so a hook that fails still appears in the log.
    void Record(const std::string& hook, Fail where) {
        _log->Add(_tag + "." + hook);
        if (_fail == where) throw std::runtime_error(_tag + " failed in " + hook);
    }
    SwitchLog* _log = nullptr;
    std::string _scene;
    std::string _tag;
    Fail _fail = Fail::None;
};

// Writes down when its scene is torn down.
class UnloadProbe : public engine::Component {
public:
    // Must be set before the object is destroyed, because OnDestroy uses it unchecked.
    SwitchLog* log = nullptr;
    std::string scene;

protected:
    void OnDestroy() override { log->Add("unload " + scene, false); }
};

class SceneLoaderTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Comes before the counting builder, which takes over the main scene's name. In the
        // opposite order the plain builder would replace it and the count would stay at 0.
        Korvane::Scripts::RegisterFoundationScenes();
        // Counts the main scene's loads around the real builder.
        engine().scenes().Register(MainScene::Name, [this](engine::Scene& scene) {
            ++mainSceneLoads;
            MainScene::Build(scene);
        });
        AddContentScene("StoreScene", "Store");
        AddContentScene("TownScene", "Town");
    }

    void AddContentScene(const std::string& scene, const std::string& tag, Fail fail = Fail::None) {
        // The builder runs at each later load, long after this call has returned, so the names and
        // the failure are captured by value. Registering a name again replaces its builder, which
        // the error cases rely on.
        engine().scenes().Register(scene, [this, scene, tag, fail](engine::Scene&) {
            log.Add("load " + scene, false);
            engine::GameObject* go = engine::GameObject::Create(tag + "Manager");
            // Each content scene carries this loader, which is what lets it be started without the
            // main scene and still get one.
            go->AddComponent<MainSceneLoader>();
            go->AddComponent<RecordingSceneManager>()->Setup(&log, scene, tag, fail);
            auto* probe = go->AddComponent<UnloadProbe>();
            probe->log = &log;
            probe->scene = scene;
        });
    }

    // Starts the store scene on its own, as the app starts its first scene, and lets it settle.
    void StartStoreAlone() {
        engine().scenes().LoadSceneAsync("StoreScene");
        Step(4);
        // Drops the start-up entries so that tests see the switch alone. The main scene's load
        // count is left as it is.
        log.entries.clear();
        log.frames.clear();
    }

    // Steps until no switch runs (at most ~10 s of frames).
    void FinishSwitch() {
        // Gives up after 600 frames, so a switch that hangs fails the checks that follow and does
        // not block the run.
        rt->StepUntil([] { return !SceneLoader::IsSwitching(); }, 600);
        Step();
    }

    SwitchLog log;
    int mainSceneLoads = 0;
};

TEST_F(SceneLoaderTest, ContentSceneStartedAloneBringsTheMainSceneOnceAndEntersWithoutFade) {
    engine().scenes().LoadSceneAsync("StoreScene");
    Step(4);

    EXPECT_EQ(log.entries, (std::vector<std::string>{"load StoreScene",
                                                     "Store.OnInitialize param=none fade=hidden asset=freed",
                                                     "Store.OnEnter fade=hidden asset=freed",
                                                     "Store.OnEnterTransitionFinished fade=hidden asset=freed"}));
    // Main scene on frame 2, the manager on the frame after it started, the last call a frame later.
    EXPECT_EQ(log.FrameOf("Store.OnInitialize"), log.FrameOf("load StoreScene") + 1);
    // Both calls fall in one frame, so no frame is shown between a manager being initialised and
    // being entered.
    EXPECT_EQ(log.FrameOf("Store.OnEnter"), log.FrameOf("Store.OnInitialize"));
    EXPECT_EQ(log.FrameOf("Store.OnEnterTransitionFinished"), log.FrameOf("Store.OnEnter") + 1);
    ASSERT_NE(SceneLoader::CurrentSceneManager(), nullptr);
    EXPECT_EQ(SceneLoader::CurrentSceneManager()->GetSceneName(), "StoreScene");

    // Scenes that come through the loader find the main scene there.
    ASSERT_TRUE(SceneLoader::Load(SceneName::TownScene));
    FinishSwitch();
    ASSERT_TRUE(SceneLoader::Load(SceneName::StoreScene));
    FinishSwitch();
    // Three content scenes have started by now, each with its own main scene loader, and only the
    // first had to bring the main scene in.
    EXPECT_EQ(mainSceneLoads, 1);
    EXPECT_EQ(SceneLoader::CurrentSceneManager()->GetSceneName(), "StoreScene");
    EXPECT_TRUE(rt->errors().empty());
}

TEST_F(SceneLoaderTest, SwitchWithFadeRunsEveryStepInOrder) {
    StartStoreAlone();
    {
        // An asset nothing holds any more: the switch frees it before the new scene starts.
        auto asset = engine::Assets().LoadTextAsset("Localization/terms.csv");
        ASSERT_NE(asset, nullptr);
        // The strong pointer ends with this block. From there the asset exists only as long as the
        // engine's cache holds it, which the log reports as "asset=cached".
        log.probeAsset = asset;
    }
    ASSERT_TRUE(SceneLoader::Load(SceneName::TownScene, std::any(42), 0.5f));
    FinishSwitch();

    // The new scene is loaded before the old one is unloaded, and both happen while the screen is
    // covered. The asset is freed between leaving and OnInitialize, so the new manager starts
    // after the clean-up. OnEnter still runs under the cover; OnEnterTransitionFinished waits
    // until it has gone.
    EXPECT_EQ(log.entries, (std::vector<std::string>{
                               "Store.OnExit fade=hidden asset=cached",
                               "Store.OnExitTransitionFinished fade=covered asset=cached",
                               "load TownScene",
                               "unload StoreScene",
                               "Town.OnInitialize param=42 fade=covered asset=freed",
                               "Town.OnEnter fade=covered asset=freed",
                               "Town.OnEnterTransitionFinished fade=hidden asset=freed",
                           }));
    // Each fade takes its half second (about 30 frames of 1/60 s).
    EXPECT_NEAR(log.FrameOf("Store.OnExitTransitionFinished") - log.FrameOf("Store.OnExit"), 30, 1);
    // One frame either way is allowed, because the steps of a float clock need not add up to
    // exactly half a second.
    EXPECT_NEAR(log.FrameOf("Town.OnEnterTransitionFinished") - log.FrameOf("Town.OnEnter"), 30, 1);
    EXPECT_EQ(SceneLoader::CurrentSceneManager()->GetSceneName(), "TownScene");
    EXPECT_EQ(engine().scenes().GetSceneByName("StoreScene"), nullptr);
    EXPECT_TRUE(rt->errors().empty());
}

TEST_F(SceneLoaderTest, SwitchWithoutFadeSkipsBothFades) {
    StartStoreAlone();
    // Sets the duration used when Load is given none, as in the next line.
    SceneLoader::SetFadeDuration(0);
    ASSERT_TRUE(SceneLoader::Load(SceneName::TownScene));
    // Leaving needs no frame at all.
    EXPECT_EQ(log.entries, (std::vector<std::string>{"Store.OnExit fade=hidden asset=freed",
                                                     "Store.OnExitTransitionFinished fade=hidden asset=freed"}));
    // The check above ran before any Step, so both leaving hooks were called inside Load itself;
    // loading and entering need the frames stepped here.
    FinishSwitch();

    EXPECT_EQ(log.entries, (std::vector<std::string>{
                               "Store.OnExit fade=hidden asset=freed",
                               "Store.OnExitTransitionFinished fade=hidden asset=freed",
                               "load TownScene",
                               "unload StoreScene",
                               "Town.OnInitialize param=none fade=hidden asset=freed",
                               "Town.OnEnter fade=hidden asset=freed",
                               "Town.OnEnterTransitionFinished fade=hidden asset=freed",
                           }));
    EXPECT_EQ(log.FrameOf("Store.OnExit"), log.FrameOf("Store.OnExitTransitionFinished"));
    EXPECT_EQ(log.FrameOf("Town.OnEnter"), log.FrameOf("Town.OnEnterTransitionFinished"));
    // Initialised in the frame it was loaded, whereas a scene started on its own gets this call
    // one frame later.
    EXPECT_EQ(log.FrameOf("Town.OnInitialize"), log.FrameOf("load TownScene"));
}

// Objects made without a parent belong to the screen shown now: a dialog opened from the town
// goes with the town, also when the app started from the main scene.
TEST_F(SceneLoaderTest, EachSwitchMakesTheNewContentSceneTheActiveOne) {
    Korvane::Scripts::UI::UiKitTemplates::Register();
    // Begins with the main scene alone, so the first round has no content scene to leave and the
    // second round has one.
    engine().scenes().LoadSceneAsync(MainScene::Name);
    Step(2);
    for (const char* scene : {"StoreScene", "TownScene"}) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(SceneLoader::LoadScene(scene, {}, 0));
        FinishSwitch();
        ASSERT_NE(engine().scenes().GetActiveScene(), nullptr);
        EXPECT_EQ(engine().scenes().GetActiveScene()->name(), scene);
        auto* dialog = Korvane::Scripts::UI::MessageWindow::Create();
        EXPECT_EQ(dialog->gameObject()->root()->scene()->name(), scene);
    }
}

TEST_F(SceneLoaderTest, SwitchAskedForWhileOneRunsIsRefused) {
    StartStoreAlone();
    ASSERT_TRUE(SceneLoader::Load(SceneName::TownScene, {}, 0.5f));
    // A third of the way through the 30-frame cover, so the requests below arrive while the first
    // switch is certainly under way.
    Step(10);
    EXPECT_TRUE(SceneLoader::IsSwitching());
    EXPECT_FALSE(SceneLoader::Load(SceneName::StoreScene, {}, 0.5f));
    EXPECT_FALSE(SceneLoader::Load(SceneName::StoreScene));
    FinishSwitch();

    EXPECT_EQ(SceneLoader::CurrentSceneManager()->GetSceneName(), "TownScene");
    // The store's own start was cleared from the log, so -1 means that neither refused request was
    // kept and carried out later.
    EXPECT_EQ(log.FrameOf("load StoreScene"), -1);
    // Once the first one is over, the next is taken.
    EXPECT_TRUE(SceneLoader::Load(SceneName::StoreScene));
    FinishSwitch();
    EXPECT_EQ(SceneLoader::CurrentSceneManager()->GetSceneName(), "StoreScene");
}

TEST_F(SceneLoaderTest, ErrorInsideASwitchStillUncoversAndReachesTheErrorHook) {
    struct Case {
        const char* name;
        Fail store;   // the manager left
        Fail target;  // the manager entered
        const char* target_scene;
        const char* message;
    };
    // The first five cases fail in one manager hook each, on the leaving or the entering side. The
    // last two fail in the scene itself, one with no builder and one with no manager, and for
    // these the error text only has to contain the scene's name.
    const Case cases[] = {
        {"exit", Fail::OnExit, Fail::None, "TownScene", "Store failed in OnExit"},
        {"exit finished", Fail::OnExitTransitionFinished, Fail::None, "TownScene", "Store failed in OnExitTransitionFinished"},
        {"initialize", Fail::None, Fail::OnInitialize, "TownScene", "Town failed in OnInitialize"},
        {"enter", Fail::None, Fail::OnEnter, "TownScene", "Town failed in OnEnter"},
        {"enter finished", Fail::None, Fail::OnEnterTransitionFinished, "TownScene", "Town failed in OnEnterTransitionFinished"},
        {"unregistered scene", Fail::None, Fail::None, "NoSuchScene", "NoSuchScene"},
        {"scene without manager", Fail::None, Fail::None, "EmptyScene", "EmptyScene"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh runtime. The first call here closes the one the test framework
        // set up, and the framework's own teardown closes the last. The log is reset after the
        // teardown, since probes can still write to it while scenes are being destroyed.
        TearDown();
        log = SwitchLog{};
        mainSceneLoads = 0;
        SetUp();
        // Replaces the builders SetUp has just registered under the same names with ones that fail
        // as the case asks. This must come before the store scene is started.
        AddContentScene("StoreScene", "Store", c.store);
        AddContentScene("TownScene", "Town", c.target);
        engine().scenes().Register("EmptyScene", [](engine::Scene&) { engine::GameObject::Create("Nothing"); });
        StartStoreAlone();

        // True even for a scene that does not exist: the result says that the switch was accepted,
        // and a failure inside it is reported as an error later.
        ASSERT_TRUE(SceneLoader::LoadScene(c.target_scene, {}, 0.5f));
        FinishSwitch();
        // More than the 30 frames of a half-second fade, so an uncovering still running when the
        // switch ended has time to finish.
        Step(40);

        EXPECT_FALSE(SceneLoader::IsSwitching());
        EXPECT_EQ(SwitchLog::FadeState(), "hidden");
        const std::vector<std::string> errors = rt->TakeErrors();
        bool reported = false;
        // Looks for the text anywhere in any of the errors, so further errors from the same
        // failure do not matter.
        for (const std::string& e : errors) reported = reported || e.find(c.message) != std::string::npos;
        EXPECT_TRUE(reported) << "errors: " << errors.size();
        // The loader takes the next switch.
        EXPECT_TRUE(SceneLoader::Load(SceneName::StoreScene));
        FinishSwitch();
    }
}

TEST_F(SceneLoaderTest, LoadWithoutTheMainSceneIsRefusedAndReported) {
    // No scene has been loaded here, so there is no main scene to run the switch, and the refusal
    // comes at once with one error.
    EXPECT_FALSE(SceneLoader::Load(SceneName::TownScene));
    ASSERT_EQ(rt->errors().size(), 1u);
    EXPECT_NE(rt->errors()[0].find("main scene"), std::string::npos);
}

TEST_F(SceneLoaderTest, SceneNamesAreTheMemberNames) {
    EXPECT_EQ(SceneLoader::NameOf(SceneName::MainScene), "MainScene");
    EXPECT_EQ(SceneLoader::NameOf(SceneName::SplashScene), "SplashScene");
    EXPECT_EQ(SceneLoader::NameOf(SceneName::PlayerSelectScene), "PlayerSelectScene");
    EXPECT_EQ(SceneLoader::NameOf(SceneName::GameClearScene), "GameClearScene");
    // A number without a member throws, so it cannot yield an empty or wrong scene name.
    EXPECT_THROW(SceneLoader::NameOf(static_cast<SceneName>(8)), std::out_of_range);
}

class FadeScreenTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Korvane::Scripts::RegisterFoundationScenes();
        engine().scenes().LoadSceneAsync(MainScene::Name);
        Step();
        // Stops the setup here if the main scene brought no fade screen, since the next line would
        // dereference null.
        ASSERT_NE(FadeScreen::Instance(), nullptr);
        image = FadeScreen::Instance()->fadeImage();
    }
    engine::Image* image = nullptr;
};

TEST_F(FadeScreenTest, StartsHiddenCoversInTheSetColourAndUncoversOverTheFullDuration) {
    EXPECT_FALSE(image->gameObject()->activeSelf());
    EXPECT_EQ(image->color().a, 0.0f);

    FadeScreen::SetColor(1, 1, 1, 1);
    // FadeIn brings the cover in. It starts within the call: the image is active before any frame
    // has run, still with alpha 0.
    engine::Task<> cover = FadeScreen::FadeIn(0.5f);
    EXPECT_TRUE(image->gameObject()->activeSelf());
    EXPECT_EQ(image->color().a, 0.0f);
    // 15 frames of 1/60 s are 0.25 s, half of the fade, hence an alpha near 0.5.
    Step(15);
    EXPECT_NEAR(image->color().a, 0.5f, 0.05f);
    // 31 frames in all, one more than the 30 of half a second, to allow for rounding.
    Step(16);
    ASSERT_TRUE(cover.IsCompleted());
    // Throws if the fade failed or was cancelled, so an error inside the task is not missed.
    cover.GetResult();
    // An exact comparison: the fade has to end on the set colour itself and not merely close to
    // it.
    EXPECT_EQ(image->color(), engine::Color::white());

    // Fully transparent already: the reveal still takes its time before hiding the image.
    image->SetColor(engine::Color{1, 1, 1, 0});
    engine::Task<> reveal = FadeScreen::FadeOut(0.5f);
    // 20 frames are too few for half a second; the 12 that follow bring the total to 32 and
    // complete it.
    Step(20);
    EXPECT_FALSE(reveal.IsCompleted());
    EXPECT_TRUE(image->gameObject()->activeSelf());
    Step(12);
    ASSERT_TRUE(reveal.IsCompleted());
    EXPECT_FALSE(image->gameObject()->activeSelf());
}

TEST_F(FadeScreenTest, CancelledFadeEndsEarly) {
    engine::CancellationTokenSource source;
    engine::Task<> cover = FadeScreen::FadeIn(0.5f, source.Token());
    Step(10);
    const float alpha = image->color().a;
    source.Cancel();
    // No frame is stepped after Cancel, so the task has to complete within that call.
    ASSERT_TRUE(cover.IsCompleted());
    EXPECT_THROW(cover.GetResult(), engine::OperationCanceledException);
    Step(10);
    // The alpha stays where the cancelled fade left it: it is neither reset to 0 nor carried on to
    // 1, and later frames do not move it.
    EXPECT_EQ(image->color().a, alpha);
}

} // namespace
