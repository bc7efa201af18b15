/*
 * Exercises the audio manager and its music and effect players against a backend that records
 * calls instead of making sound, so volumes, clips and stops can be read back exactly. Requests go
 * in through the manager or directly to a player, simulated frames move the fades, and the checks
 * look at the backend's events and the player's own state. What is heard is the volume asked for
 * times the master volume taken from the save. Tests that need a fresh manager for each case
 * replace the whole runtime.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "data/save/Save.h"
#include "engine/assets/AssetSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "foundation/audio/BgmExtension.h"
#include "foundation/audio/MarquetAudioManager.h"
#include "foundation/FoundationScenes.h"
#include "foundation/audio/SeExtension.h"
#include "foundation/demo/SwitchDemoScenes.h"
#include "harness/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using engine::RecordingAudioBackend;
using Korvane::Scripts::Demo::SwitchDemoScenes;
using Kind = RecordingAudioBackend::Kind;
using Korvane::Scripts::SaveData::Save;
using Korvane::Scripts::Scenes::Common::Audio::Bgm;
using Korvane::Scripts::Scenes::Common::Audio::BgmExtension;
using Korvane::Scripts::Scenes::Common::Audio::MarquetAudioManager;
using Korvane::Scripts::Scenes::Common::Audio::Se;
using Korvane::Scripts::Scenes::Common::Audio::SeExtension;
using Korvane::Scripts::Utility::BgmPlayer;
using Korvane::Scripts::Utility::SePlayer;

constexpr double Frame = 1.0 / 60.0;

class MarquetAudioManagerTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The cast fails if the fixture runs on another backend. The ASSERT then keeps the test
        // body from running with a null pointer.
        backend = dynamic_cast<RecordingAudioBackend*>(&engine::AudioBackend());
        ASSERT_NE(backend, nullptr);
    }

    // The volumes go into the save first because the manager reads them while it is being created.
    // Setting them afterwards would not reach the players.
    MarquetAudioManager* Create(float bgmVolume = 0.5f, float seVolume = 0.5f) {
        Save::Config().SetBgmVolume(bgmVolume);
        Save::Config().SetSeVolume(seVolume);
        MarquetAudioManager* audio = MarquetAudioManager::Create();
        Step();
        return audio;
    }
    // Looked up on each call, so it still fits after a test has replaced the runtime. A manager
    // must exist, since nothing here checks for null.
    BgmPlayer& Music() { return *MarquetAudioManager::Instance()->audioManager()->bgmPlayer(); }
    SePlayer& Effects() { return *MarquetAudioManager::Instance()->audioManager()->sePlayer(); }

    std::vector<std::string> EffectClips() const {
        std::vector<std::string> names;
        for (const auto& e : backend->effects()) names.push_back(e.clip);
        return names;
    }
    // Counts since the backend was made or last cleared, so tests that compare totals include the
    // music they started themselves.
    int Count(Kind kind) const {
        int n = 0;
        for (const auto& e : backend->events()) n += e.kind == kind;
        return n;
    }

    RecordingAudioBackend* backend = nullptr;
};

TEST_F(MarquetAudioManagerTest, EveryIdNamesAFileThatIsThere) {
    // The ids are consecutive, 1 to 14 for music and 1 to 35 for effects. A new id has to move
    // these bounds and the outside values below.
    for (int id = 1; id <= 14; ++id) {
        const auto name = BgmExtension::GetName(static_cast<Bgm>(id));
        SCOPED_TRACE(std::string(name));
        // With an empty name the next check would look at the bare folder path and say nothing
        // about a clip.
        ASSERT_FALSE(name.empty());
        EXPECT_TRUE(engine::Assets().Exists(std::string(BgmPlayer::AudioRootPath) + std::string(name)));
    }
    for (int id = 1; id <= 35; ++id) {
        const auto name = SeExtension::GetName(static_cast<Se>(id));
        SCOPED_TRACE(std::string(name));
        ASSERT_FALSE(name.empty());
        EXPECT_TRUE(engine::Assets().Exists(std::string(SePlayer::AudioRootPath) + std::string(name)));
    }
    EXPECT_EQ(BgmExtension::GetName(Bgm::None), "none");
    EXPECT_FALSE(engine::Assets().Exists("Audios/Bgm/none"));
    EXPECT_EQ(BgmExtension::GetName(Bgm::Home), "bgm_home.mp3");
    EXPECT_EQ(BgmExtension::GetName(Bgm::JingleBattleLose), "jingle_battle_lose.wav");
    EXPECT_EQ(SeExtension::GetName(Se::Register), "se_register.wav");
    EXPECT_EQ(SeExtension::GetName(Se::RankUp), "se_rankup.mp3");
    EXPECT_EQ(SeExtension::GetName(Se::BattleFade), "org_se_battle_fade.wav");
    // A cast can turn any integer into an id, so a number outside the table has to give an empty
    // name rather than read past it.
    for (int outside : {15, -1, 1000}) EXPECT_EQ(BgmExtension::GetName(static_cast<Bgm>(outside)), "") << outside;
    for (int outside : {0, 36, -1}) EXPECT_EQ(SeExtension::GetName(static_cast<Se>(outside)), "") << outside;
}

TEST_F(MarquetAudioManagerTest, TheSameEffectIsBlockedForItsRepeatTimeOnGameTime) {
    struct Case {
        const char* what;
        float timeScale;
        int framesBetween;  // frames of 1/60 s between the two Ok calls
        int expectedOks;
    };
    // At 1/60 s a frame, 9 frames are 0.15 s and still blocked, while 12 are 0.2 s and free. The
    // time scale multiplies that: 6 frames at scale 2 count as 0.2 s, and 12 at scale 0.5 as only
    // 0.1 s.
    const Case cases[] = {
        {"at once", 1, 0, 1},
        {"0.15 s later", 1, 9, 1},
        {"0.2 s later", 1, 12, 2},
        {"0.1 s at double speed is 0.2 s of game time", 2, 6, 2},
        {"0.2 s at half speed is 0.1 s of game time", 0.5f, 12, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new runtime gives each case a clean clock, save and event list. The backend pointer
        // from SetUp belongs to the old one, so it must be fetched again.
        rt = std::make_unique<engine::testing::TestRuntime>();
        backend = dynamic_cast<RecordingAudioBackend*>(&engine::AudioBackend());
        MarquetAudioManager* audio = Create();
        engine::Engine::Current().SetTimeScale(c.timeScale);
        audio->PlaySe(Se::Ok, 0.7f);
        audio->PlaySe(Se::Cancel, 0.4f);  // another effect is never blocked by Ok
        Step(c.framesBetween, Frame);
        audio->PlaySe(Se::Ok, 0.7f);
        int oks = 0;
        for (const auto& name : EffectClips()) oks += name == "org_se_ok";
        EXPECT_EQ(oks, c.expectedOks);
        // Cancel comes second in the record because it was played right after the first Ok, which
        // shows that the block is kept per effect.
        EXPECT_EQ(EffectClips()[1], "org_se_cancel");
    }
}

TEST_F(MarquetAudioManagerTest, EffectsPlayAtTheirVolumeTimesTheSettingAndTheirPitch) {
    MarquetAudioManager* audio = Create(0.5f, 0.5f);
    // Heard at 0.7 × 0.5 = 0.35. The Tab effect below comes after the setting went to 1 and is
    // heard at its own 0.4.
    audio->PlaySe(Se::Ok, 0.7f, 1);
    audio->PlaySe(Se::Guard, 1, 2);
    audio->SetSeMasterVolume(1);
    audio->PlaySe(Se::Tab, 0.4f);
    const auto effects = backend->effects();
    ASSERT_EQ(effects.size(), 3u);
    EXPECT_FLOAT_EQ(effects[0].volume, 0.35f);
    EXPECT_EQ(effects[0].address, "Audios/Se/org_se_ok.wav");
    EXPECT_FLOAT_EQ(effects[1].pitch, 2);
    EXPECT_FLOAT_EQ(effects[2].volume, 0.4f);
    EXPECT_FLOAT_EQ(effects[2].pitch, 1);

    // StopSe cuts what still sounds.
    audio->StopSe();
    // No frame has passed since the three effects started, so all of them still sound and each
    // gets its own stop.
    EXPECT_EQ(Count(Kind::StopEffect), 3);
}

TEST_F(MarquetAudioManagerTest, SavedVolumesOutOfRangeAreClampedAndTheRecordKeepsThem) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float saved;
        float heard;
    };
    // Negative values end at 0 and large or infinite ones at 1. NaN fails every comparison, so an
    // ordinary clamp could let it through; here it has to come out as silence.
    const Case cases[] = {{0.3f, 0.3f}, {-2, 0}, {1.5f, 1}, {1e30f, 1}, {inf, 1}, {nan, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        rt = std::make_unique<engine::testing::TestRuntime>();
        backend = dynamic_cast<RecordingAudioBackend*>(&engine::AudioBackend());
        // As a transferred save would hold them, past the setters' own bounds.
        MarquetAudioManager* audio = Create();
        audio->SetBgmMasterVolume(c.saved);
        audio->SetSeMasterVolume(c.saved);
        // Played at volume 1, so that what the backend hears is the clamped master volume alone.
        audio->PlayBgm(Bgm::Home, 1);
        audio->PlaySe(Se::Ok, 1);
        EXPECT_FLOAT_EQ(backend->musicVolume(), c.heard);
        ASSERT_EQ(backend->effects().size(), 1u);
        EXPECT_FLOAT_EQ(backend->effects()[0].volume, c.heard);
    }
    // What the record holds reaches the players on creation, clamped; the record is left alone.
    rt = std::make_unique<engine::testing::TestRuntime>();
    backend = dynamic_cast<RecordingAudioBackend*>(&engine::AudioBackend());
    Create(7.0f, 0.25f);
    EXPECT_FLOAT_EQ(Music().masterVolume(), 1);
    EXPECT_FLOAT_EQ(Effects().masterVolume(), 0.25f);
    EXPECT_FLOAT_EQ(Save::Config().GetBgmVolume(), 7.0f);
}

TEST_F(MarquetAudioManagerTest, TheSameMusicOnlyTakesTheNewVolume) {
    MarquetAudioManager* audio = Create(0.5f);
    audio->PlayBgm(Bgm::Store, 0.6f, 0, true);
    Step(30, Frame);
    // The first call is heard at 0.6 × 0.5 = 0.3, this one at 1 × 0.5. The music is not started
    // again, so a caller may repeat its request without a jump back to the beginning.
    audio->PlayBgm(Bgm::Store, 1, 0, true);
    EXPECT_EQ(Count(Kind::PlayMusic), 1);
    EXPECT_EQ(backend->musicClip(), "bgm_store");
    EXPECT_TRUE(backend->musicLoops());
    EXPECT_FLOAT_EQ(backend->musicVolume(), 0.5f);
    // The player keeps the file name with its extension, while the backend's clip name has none.
    EXPECT_EQ(Music().playingBgmName(), "bgm_store.mp3");
}

TEST_F(MarquetAudioManagerTest, AFadedSwitchFadesTheOldMusicOutThenStartsTheNewAtFullVolume) {
    MarquetAudioManager* audio = Create(0.5f);
    audio->PlayBgm(Bgm::Store);
    Step();
    audio->PlayBgm(Bgm::Town, 1, 0.1f, true);
    EXPECT_EQ(backend->musicClip(), "bgm_store");  // the switch is not waited for
    // Collects the old music's volume frame by frame until the clip changes. The 0.1 s fade is
    // about six frames, so a limit of twelve leaves room without waiting forever.
    std::vector<float> storeVolumes;
    for (int i = 0; i < 12 && backend->musicClip() != "bgm_town"; ++i) {
        Step(1, Frame);
        if (backend->musicClip() == "bgm_store") storeVolumes.push_back(backend->musicVolume());
    }
    ASSERT_EQ(backend->musicClip(), "bgm_town");
    EXPECT_GE(storeVolumes.size(), 4u);
    // The volume may stay level between two frames but must not rise, or the fade would be heard
    // to flicker.
    for (std::size_t i = 1; i < storeVolumes.size(); ++i) EXPECT_LE(storeVolumes[i], storeVolumes[i - 1]);
    EXPECT_LT(storeVolumes.back(), 0.2f);
    EXPECT_FLOAT_EQ(backend->musicVolume(), 0.5f);  // no fade-in
    Step(30, Frame);
    EXPECT_FLOAT_EQ(backend->musicVolume(), 0.5f);
    EXPECT_EQ(Count(Kind::PlayMusic), 2);
    EXPECT_EQ(Music().playingBgmName(), "bgm_town.mp3");
}

TEST_F(MarquetAudioManagerTest, AFadedStopEndsStoppedAndStopWithoutMusicDoesNothing) {
    MarquetAudioManager* audio = Create();
    audio->StopBgm(1);
    // 1.5 s, longer than the 1 s fade, so an end that came late would still be caught.
    Step(90, Frame);
    EXPECT_TRUE(backend->events().empty());
    EXPECT_EQ(Music().playingBgmName(), "");

    audio->PlayBgm(Bgm::Quest);
    audio->StopBgm(0.5f);
    // The fade lasts 30 frames: after 20 the music still plays, after 40 it has stopped, with a
    // single stop sent to the backend.
    Step(20, Frame);
    EXPECT_TRUE(Music().IsPlaying());
    Step(20, Frame);
    EXPECT_FALSE(Music().IsPlaying());
    EXPECT_EQ(Music().playingBgmName(), "");
    EXPECT_EQ(Count(Kind::StopMusic), 1);
}

TEST_F(MarquetAudioManagerTest, VolumeChangesCutARunningFadeOffWithoutItsEnd) {
    struct Case {
        const char* what;
        void (*change)(MarquetAudioManager&);
        float expected;  // the source volume right after
    };
    // The music plays at 1 with a master of 0.5. The cases give 1 × 0.8 = 0.8, 0.5 × 0.5 = 0.25
    // and 0.4 × 0.5 = 0.2. None of them starts from the partly faded volume.
    const Case cases[] = {
        {"the music setting moves", [](MarquetAudioManager& a) { a.SetBgmMasterVolume(0.8f); }, 0.8f},
        {"the playing volume changes", [](MarquetAudioManager& a) { a.ChangeBgmVolume(0.5f); }, 0.25f},
        {"the same music is asked for", [](MarquetAudioManager& a) { a.PlayBgm(Bgm::Battle1, 0.4f); }, 0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rt = std::make_unique<engine::testing::TestRuntime>();
        backend = dynamic_cast<RecordingAudioBackend*>(&engine::AudioBackend());
        MarquetAudioManager* audio = Create(0.5f);
        audio->PlayBgm(Bgm::Battle1);
        audio->StopBgm(1);
        // A third of the way into the 1 s fade, so there is a running fade to cut off.
        Step(20, Frame);
        ASSERT_TRUE(Music().IsFading());
        c.change(*audio);
        EXPECT_FALSE(Music().IsFading());
        EXPECT_FLOAT_EQ(backend->musicVolume(), c.expected);
        // A caller that changes a volume during a fading stop therefore keeps the music, and has
        // to ask for the stop again if it is still wanted.
        Step(90, Frame);  // the fade's end (a stop) never comes
        EXPECT_TRUE(Music().IsPlaying());
        EXPECT_FLOAT_EQ(backend->musicVolume(), c.expected);
    }
}

TEST_F(MarquetAudioManagerTest, AFadeCompletesTheRunningOneFirstAndAFadeInRisesFromSilence) {
    // With a master of 1 the backend's volume equals the playing volume, so the two can be
    // compared directly.
    Create(1.0f);
    auto* manager = MarquetAudioManager::Instance()->audioManager();
    manager->PlayBgm("bgm_home.mp3", 0.8f, 0.5f, true);
    Step();
    EXPECT_LT(backend->musicVolume(), 0.1f);  // from silence
    // About eleven frames of a thirty-frame fade, so it is still under way when the next one is
    // asked for.
    Step(10, Frame);
    ASSERT_TRUE(Music().IsFading());
    // A second fade: the first jumps to its end (playing volume 0.8), then the new one runs.
    Music().Fade(0.2f, 0.5f);
    // No step lies between, so the jump to 0.8 happens inside the Fade call itself.
    EXPECT_FLOAT_EQ(Music().playingVolume(), 0.8f);
    EXPECT_FLOAT_EQ(backend->musicVolume(), 0.8f);
    Step(40, Frame);
    EXPECT_FALSE(Music().IsFading());
    EXPECT_FLOAT_EQ(Music().playingVolume(), 0.2f);
    EXPECT_FLOAT_EQ(backend->musicVolume(), 0.2f);

    // A fade-out completed by a new fade stops the music at once.
    Music().FadeOut(1);
    Step(5, Frame);
    // A new fade carries out the old one's end, here the stop, whereas the volume changes in the
    // test above drop it. That leaves nothing for this fade to act on.
    Music().Fade(0.5f, 0.1f);
    EXPECT_EQ(Music().playingBgmName(), "");
    EXPECT_FALSE(Music().IsPlaying());
}

TEST_F(MarquetAudioManagerTest, PauseResumeAndAJingleThatHasEndedPlaysAgain) {
    MarquetAudioManager* audio = Create();
    audio->PlayBgm(Bgm::Shop);
    audio->PauseBgm();
    // Pausing keeps the music as the current one, which is why the same request below does not
    // restart it.
    EXPECT_TRUE(backend->musicPaused());
    audio->PlayBgm(Bgm::Shop);  // still the music that plays: not restarted
    EXPECT_EQ(Count(Kind::PlayMusic), 1);
    audio->ResumeBgm();
    EXPECT_FALSE(backend->musicPaused());

    audio->PlayBgm(Bgm::JingleBattleWin, 0.6f, 0, false);
    EXPECT_FALSE(backend->musicLoops());
    // The clip was started without looping, so it runs out by itself and no stop is asked for.
    Step(5 * 60, Frame);  // past its end
    EXPECT_FALSE(Music().IsPlaying());
    audio->PlayBgm(Bgm::JingleBattleWin, 0.6f, 0, false);
    // One start for the shop music and two for the jingle. Having the same name is not enough to
    // skip a start: the music must also still be playing.
    EXPECT_EQ(Count(Kind::PlayMusic), 3);
    EXPECT_TRUE(Music().IsPlaying());
}

TEST_F(MarquetAudioManagerTest, IdsWithoutAClipPlayNothingAndThrowNothing) {
    MarquetAudioManager* audio = Create();
    audio->PlayBgm(Bgm::Title);
    // Drops the start of the title music from the record, so the zero counts below concern only
    // the calls that follow.
    backend->Clear();
    ::testing::internal::CaptureStderr();
    audio->PlayBgm(Bgm::None);  // "none" is no file: the music source plays nothing
    audio->PlayBgm(static_cast<Bgm>(15));
    audio->PlaySe(Se::None);
    audio->PlaySe(static_cast<Se>(99));
    // The returned task is not awaited, so an exception in it would have to show up in the
    // runtime's error list, which is checked at the end.
    audio->FadePlayBgm(static_cast<Bgm>(-3), 1, 0.1f).Forget();
    audio->PlaySe(static_cast<Se>(99));
    Step(20, Frame);
    const std::string told = ::testing::internal::GetCapturedStderr();
    // The whole text is compared, order included. Effect 99 is asked for twice but reported once,
    // and Se::None is silent without a message.
    EXPECT_EQ(told,
              "audio: no clip at Audios/Bgm/none\n"
              "audio: no music with id 15\n"
              "audio: no effect with id 99\n"
              "audio: no music with id -3\n");
    EXPECT_EQ(Count(Kind::PlayMusic), 0);
    EXPECT_TRUE(backend->effects().empty());
    // The title music was playing before, so asking for Bgm::None has ended it rather than left it
    // running.
    EXPECT_FALSE(Music().IsPlaying());
    EXPECT_TRUE(rt->errors().empty());
    EXPECT_EQ(Music().cachedClipCount(), 1u);  // only the clip that loaded
}

TEST_F(MarquetAudioManagerTest, TheSameMusicWithAFadeNeverEndsInSilence) {
    MarquetAudioManager* audio = Create(1.0f);
    audio->PlayBgm(Bgm::Store);
    Step(10, Frame);
    // A fade on music that already plays must not be treated as a switch, whose fade-out would end
    // in a stop.
    audio->PlayBgm(Bgm::Store, 1, 0.25f, true);
    // One second, four times the fade, so a stop at its end would have happened by now.
    Step(60, Frame);
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_EQ(backend->musicClip(), "bgm_store");
    EXPECT_FLOAT_EQ(backend->musicVolume(), 1);
    EXPECT_FALSE(Music().IsFading());
}

TEST_F(MarquetAudioManagerTest, TheMusicGoesOnAcrossSceneSwitches) {
    Korvane::Scripts::RegisterFoundationScenes();
    SwitchDemoScenes::Register();
    engine().scenes().LoadSceneAsync(SwitchDemoScenes::SceneA);
    // The manager is not made by the test here; it appears while the scene loads.
    ASSERT_TRUE(rt->StepUntil([] { return MarquetAudioManager::Instance() != nullptr; }, 10));
    MarquetAudioManager* audio = MarquetAudioManager::Instance();
    audio->PlayBgm(Bgm::Home);
    // The demo switches to its other scene after a second, through a fade.
    ASSERT_TRUE(rt->StepUntil([&] { return engine().scenes().GetSceneByName(SwitchDemoScenes::SceneA) == nullptr; }, 300));
    Step(60, Frame);
    // The same pointer after the first scene is gone shows that the manager does not live and die
    // with a scene. The counts below show that the music was not restarted either.
    EXPECT_EQ(MarquetAudioManager::Instance(), audio);
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_EQ(Count(Kind::PlayMusic), 1);
    EXPECT_EQ(Count(Kind::StopMusic), 0);
    EXPECT_TRUE(rt->errors().empty());
}

TEST_F(MarquetAudioManagerTest, ClipsAreLoadedOnceAndMissesAreNotKept) {
    MarquetAudioManager* audio = Create();
    const fs::path root = rt->dataDir() / "content";
    fs::create_directories(root / "Audios/Se");
    // The root moves only after the manager exists, and the new tree has no clips yet, so the
    // first request is a miss.
    engine::Assets().SetRoot(root);
    audio->PlaySe(Se::Ok);
    EXPECT_TRUE(backend->effects().empty());
    // If a miss were remembered, the file written below would not be found.
    EXPECT_EQ(Effects().cachedClipCount(), 0u);

    std::ofstream(root / "Audios/Se/org_se_ok.wav", std::ios::binary) << "RIFF";
    // 0.2 s, so the repeat block for the same effect cannot be what keeps the second request
    // silent.
    Step(12, Frame);
    audio->PlaySe(Se::Ok);
    ASSERT_EQ(backend->effects().size(), 1u);
    auto first = Effects().LoadClip("org_se_ok.wav");
    fs::remove(root / "Audios/Se/org_se_ok.wav");
    // The file is gone, so the same clip can only come from the player's cache.
    EXPECT_EQ(Effects().LoadClip("org_se_ok.wav"), first);  // kept for the player's life
    EXPECT_EQ(Effects().cachedClipCount(), 1u);
}

TEST_F(MarquetAudioManagerTest, OneManagerServesTheRunAndASecondRemovesItself) {
    MarquetAudioManager* first = Create(0.5f);
    // A value unlike the first manager's 0.5, so it would show if the second one applied the save
    // to the players.
    Save::Config().SetBgmVolume(0.9f);
    MarquetAudioManager* second = MarquetAudioManager::Create();
    EXPECT_EQ(second, first);
    // Gives the extra manager a frame to go away before the remaining ones are counted.
    Step();
    EXPECT_EQ(MarquetAudioManager::Instance(), first);
    EXPECT_FLOAT_EQ(Music().masterVolume(), 0.5f);  // the newcomer applied nothing
    int managers = 0;
    for (auto* m : engine::Engine::Current().scenes().FindObjectsByType<MarquetAudioManager>()) managers += m != nullptr;
    EXPECT_EQ(managers, 1);
}

} // namespace
