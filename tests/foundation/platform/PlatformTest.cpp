/*
 * Exercises the platform helpers, the texture scroller, the transfer lock, the component that
 * moves the random stream and the monster test scene. Haptic and URL calls are read back from
 * recording devices; the other tests mostly step frames and look at the state that results.
 * TransferLockTest builds its blocker and label under an inactive root, so the checker has its
 * parts before it wakes. The test on random draws replaces the whole runtime before each draw, so
 * that every draw starts from the same state.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "data/master/MD.h"
#include "data/rules/Random.h"
#include "data/save/Save.h"
#include "data/save/records/Log.h"
#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/device/DeviceServices.h"
#include "engine/device/RecordingHaptics.h"
#include "engine/device/RecordingUrlOpener.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundation/MessageSystem.h"
#include "foundation/SaveTransferConsumeCheckMessage.h"
#include "foundation/platform/PlatformUtility.h"
#include "foundation/platform/SaveTransferConsumedChecker.h"
#include "foundation/platform/UVScroller.h"
#include "foundation/test/TestSceneManager.h"
#include "harness/EngineFixture.h"

namespace {

using Korvane::Scripts::Scenes::_00_Main::SaveTransferConsumedChecker;
using Korvane::Scripts::Scenes::Main::MessageSystem;
using Korvane::Scripts::Scenes::Main::RandomWheeler;
using Korvane::Scripts::Scenes::Main::SaveTransferConsumeCheckMessage;
using Korvane::Scripts::Scenes::Main::UVScroller;
using Korvane::Scripts::Scenes::Test::TestSceneManager;
using Korvane::Scripts::Utility::PlatformUtility::PlatformUtility;
using Vibration = PlatformUtility::Vibration;

class PlatformTest : public engine::testing::EngineFixture {};

TEST_F(PlatformTest, VibrationLevelsMapToTheirPresetsAndOthersFail) {
    // A cast to a reference throws when the device is not the recorder, so the test fails here
    // instead of reading something else.
    auto& haptics = dynamic_cast<engine::RecordingHaptics&>(engine::Haptics());
    PlatformUtility::Vibrate(Vibration::Low);
    PlatformUtility::Vibrate(Vibration::Middle);
    PlatformUtility::Vibrate(Vibration::High);
    EXPECT_EQ(haptics.Played(), (std::vector<engine::HapticPreset>{engine::HapticPreset::Low, engine::HapticPreset::Middle,
                                                                    engine::HapticPreset::High}));
    for (int bad : {-1, 3, 1000}) {
        SCOPED_TRACE(bad);
        // Written out instead of using a throw macro so that the message can be checked as well as
        // the type.
        try {
            PlatformUtility::Vibrate(static_cast<Vibration>(bad));
            ADD_FAILURE() << "no error";
        } catch (const std::out_of_range& e) {
            EXPECT_NE(std::string(e.what()).find("vibration"), std::string::npos);
        }
    }
    // Still the three from above: a refused level plays nothing.
    EXPECT_EQ(haptics.Played().size(), 3u);

    PlatformUtility::OpenURL("https://example.invalid/form?a=1&b=2");
    auto& opener = dynamic_cast<engine::RecordingUrlOpener&>(engine::UrlOpener());
    EXPECT_EQ(opener.Opened(), std::vector<std::string>{"https://example.invalid/form?a=1&b=2"});

    bool granted = false;
    // The flag is passed as a parameter and not captured, since the lambda is a temporary whose
    // captures would be gone if the coroutine outlived this statement. The check below follows
    // without a step, so the request has to finish at once.
    [](bool& g) -> engine::Task<> { g = co_await PlatformUtility::RequestIDFAAsync({}); }(granted).Forget();
    EXPECT_TRUE(granted);
    // Nothing is checked for these two calls beyond their returning normally.
    IOSUtility::PlaySystemSound(1);
    IOSUtility::OpenUrl("x");
}

TEST_F(PlatformTest, ScrollWrapsWithinOneEachFrame) {
    // Wrap drops the whole part and keeps the sign, so -1.25 becomes -0.25; -1 itself stays, which
    // is why the range checks below include both ends.
    EXPECT_FLOAT_EQ(UVScroller::Wrap(1.25f), 0.25f);
    EXPECT_FLOAT_EQ(UVScroller::Wrap(-1.25f), -0.25f);
    EXPECT_FLOAT_EQ(UVScroller::Wrap(0.75f), 0.75f);
    EXPECT_FLOAT_EQ(UVScroller::Wrap(-1.f), -1.f);

    auto* go = engine::GameObject::Create("Tiles");
    go->SetActive(false);
    go->AddComponent<engine::RectTransform>();
    auto* image = go->AddComponent<engine::Image>();
    auto* scroller = go->AddComponent<UVScroller>();
    scroller->SetDirection({-0.5f, 0, 0});
    go->SetActive(true);
    // Its own copy: the shared UI material is not touched.
    ASSERT_NE(scroller->material(), nullptr);
    // The activation alone is enough to make the copy and have the image draw with it; the scroll
    // has not started yet.
    EXPECT_EQ(image->materialForDrawing(), scroller->material());
    scroller->StartScroll();
    float lowest = 0;
    // 1200 frames of 1/30 s are 40 s. At -0.5 every 4 s the unwrapped offset gets to -5, so the
    // wrap is passed several times.
    for (int i = 0; i < 60 * 20; ++i) {
        Step(1, 1.0 / 30);
        const float x = scroller->material()->mainTextureOffset().x;
        ASSERT_GE(x, -1.f) << "frame " << i;
        ASSERT_LE(x, 1.f) << "frame " << i;
        EXPECT_EQ(scroller->material()->mainTextureOffset().y, 0);
        lowest = std::min(lowest, x);
    }
    EXPECT_LT(lowest, -0.9f);  // it did go round
    // 4 s a cycle of -0.5: at 10 s -1.25, shown as -0.25.
    scroller->StopScroll();
    // Starting again after a stop counts from zero, which the 10 s reckoning relies on.
    scroller->StartScroll();
    Step(1, 1.0 / 30);
    // The rest of the 10 s comes as one long frame, so two and a half cycles have to be counted
    // right within a single update.
    Step(1, 10.0 - 1.0 / 30);
    EXPECT_NEAR(scroller->material()->mainTextureOffset().x, -0.25f, 1e-3f);
    scroller->StopScroll();
    EXPECT_EQ(scroller->material()->mainTextureOffset(), (engine::Vector2{0, 0}));
    // Ten more frames show that nothing goes on scrolling after the stop.
    Step(10);
    EXPECT_EQ(scroller->material()->mainTextureOffset(), (engine::Vector2{0, 0}));
}

TEST_F(PlatformTest, StopBeforeStartOnlyMakesTheZeroedCopy) {
    auto* go = engine::GameObject::Create("Tiles");
    go->AddComponent<engine::RectTransform>();
    auto* image = go->AddComponent<engine::Image>();
    auto* scroller = go->AddComponent<UVScroller>();
    scroller->StopScroll();
    ASSERT_NE(scroller->material(), nullptr);
    EXPECT_EQ(image->materialForDrawing(), scroller->material());
    EXPECT_EQ(scroller->material()->mainTextureOffset(), (engine::Vector2{0, 0}));
    engine::DestroyImmediate(go);
}

class TransferLockTest : public engine::testing::EngineFixture {
protected:
    // Builds the lock and returns its checker, leaving the blocker and label in the fixture for
    // the checks. A test that needs a pass code has to put it into the save before calling this,
    // because the label is already filled when it returns.
    SaveTransferConsumedChecker* Make() {
        auto* root = engine::GameObject::Create("Lock");
        root->SetActive(false);
        blocker = engine::GameObject::Create("Blocker", root->transform());
        label = engine::GameObject::Create("Text", blocker->transform())->AddComponent<engine::Label>();
        auto* checker = root->AddComponent<SaveTransferConsumedChecker>();
        checker->SetParts(blocker, label);
        root->SetActive(true);
        return checker;
    }
    engine::GameObject* blocker = nullptr;
    engine::Label* label = nullptr;
};

TEST_F(TransferLockTest, WithoutAPassCodeItListensToNothing) {
    auto* checker = Make();
    EXPECT_FALSE(blocker->activeSelf());
    // The test with a pass code is listening after the same two frames, so the silence here comes
    // from the missing code and not from a message sent too early.
    Step(2);
    MessageSystem::Publish(SaveTransferConsumeCheckMessage{});
    EXPECT_FALSE(checker->IsChecking());
    EXPECT_TRUE(label->text().empty());
}

TEST_F(TransferLockTest, WithAPassCodeAMessageStartsOneCheckRun) {
    Korvane::Scripts::SaveData::Save::Log().SetLastUploadedBackupData(
        {"<b>AB12</b>", engine::DateTime::MinValue(), engine::DateTime::MinValue()});
    auto* checker = Make();
    // The code from the file shows as it is, not as markup.
    EXPECT_EQ(label->text().find("<b>"), std::string::npos);
    EXPECT_NE(label->text().find("AB12"), std::string::npos);
    // Not yet listening in the frame it was made.
    MessageSystem::Publish(SaveTransferConsumeCheckMessage{});
    EXPECT_FALSE(checker->IsChecking());
    Step(2);
    MessageSystem::Publish(SaveTransferConsumeCheckMessage{});
    EXPECT_TRUE(checker->IsChecking());
    // The backend finds nothing: three checks, 20 s apart, and the lock stays off.
    Step(70, 1.0);
    EXPECT_FALSE(checker->IsLocked());
    // Still set after 70 s, when the last of the three checks is over.
    EXPECT_TRUE(checker->IsChecking());
    EXPECT_TRUE(rt->errors().empty());
}

TEST_F(PlatformTest, RandomWheelerMovesTheCommonStreamEachFrame) {
    using Korvane::Scripts::Scenes::Common::Random;
    auto draw = [this](bool wheeler, int frames) {
        // The old runtime goes first: a plain assignment would build the new one while the old
        // still lives and destroy the old one afterwards.
        rt.reset();
        rt = std::make_unique<engine::testing::TestRuntime>();
        if (wheeler) engine::GameObject::Create("Wheeler")->AddComponent<RandomWheeler>();
        Step(frames);
        return Random::MakeValue(Random::Category::Common);
    };
    const float still = draw(false, 5);
    // Two equal runs give the same value, so the difference below can only come from the wheeler.
    EXPECT_EQ(draw(false, 5), still);
    const float after5 = draw(true, 5);
    EXPECT_NE(after5, still);
    EXPECT_EQ(draw(true, 5), after5);
    // One frame more gives another value, so the stream moves with the frames and not just once at
    // the start.
    EXPECT_NE(draw(true, 6), after5);
}

TEST_F(PlatformTest, SpawnWrapsAnyIdAndNamesTheMonster) {
    const int n = static_cast<int>(Korvane::Scripts::MasterData::MD::Monster().GetAllData().size());
    // With a single monster, id 2 would wrap round as well and the last case could not hold.
    ASSERT_GT(n, 1);
    // One monster with a template the test registers; the others have none yet.
    engine::TemplateRegistry::RegisterGlobal("Prefabs/Monster_1.prefab", [] {
        auto go = engine::GameObject::CreateDetached("Monster_1");
        go->transform()->SetLocalPosition({5, 5, 0});
        return go;
    });
    auto* root = engine::GameObject::Create("Test");
    root->SetActive(false);
    auto* spawn = engine::GameObject::Create("Spawn", root->transform());
    auto* label = engine::GameObject::Create("Name")->AddComponent<engine::Label>();
    auto* manager = root->AddComponent<TestSceneManager>();
    manager->SetParts(spawn->transform(), label, nullptr, nullptr, nullptr);
    root->SetActive(true);
    // The activation alone brings in monster 1; Spawn has not been called yet.
    EXPECT_EQ(manager->monsterId(), 1);
    ASSERT_EQ(spawn->transform()->childCount(), 1);
    // The template stands at (5, 5, 0), so zero here shows that spawning resets the local
    // position.
    EXPECT_EQ(spawn->transform()->GetChild(0)->localPosition(), (engine::Vector3{0, 0, 0}));
    struct Case {
        int id, shown;
    };
    // Ids below 1 land on the last monster and ids above n on the first, however far out they are:
    // -5 gives n, not n - 5.
    for (const Case c : {Case{0, n}, Case{-5, n}, Case{n + 1, 1}, Case{INT32_MAX, 1}, Case{2, 2}}) {
        SCOPED_TRACE(c.id);
        manager->Spawn(c.id);
        EXPECT_EQ(manager->monsterId(), c.shown);
        EXPECT_EQ(label->text(), "Monster_" + std::to_string(c.shown));
        // Only monster 1 has a template. For the others the previous child goes and none takes its
        // place, while the id and label still change; two cases in a row that show monster 1 leave
        // one child, so it is replaced and not added.
        EXPECT_EQ(spawn->transform()->childCount(), c.shown == 1 ? 1 : 0);
    }
}

} // namespace
