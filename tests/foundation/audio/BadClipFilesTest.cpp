/*
 * Plays empty, garbage and absent sound files through the SDL_mixer backend and checks that
 * nothing sounds or throws, and that stderr names each file once. The clips come from a small
 * content tree written under the runtime's data folder, which then becomes the asset root.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/assets/AssetSystem.h"
#include "engine/audio/IAudioBackend.h"
#include "engine/sdl/audio/SdlMixerBackend.h"
#include "foundation/audio/MarquetAudioManager.h"
#include "harness/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using Korvane::Scripts::Scenes::Common::Audio::Bgm;
using Korvane::Scripts::Scenes::Common::Audio::MarquetAudioManager;
using Korvane::Scripts::Scenes::Common::Audio::Se;

// Counts matches of `what`, moving on one character after each hit.
int Occurrences(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

class BadClipFilesTest : public engine::testing::EngineFixture {};

TEST_F(BadClipFilesTest, EmptyOrNonAudioFilesAreSilentAndToldOnce) {
    // Must come before the backend is built, as SDL picks its driver when audio is opened. The
    // dummy driver needs no sound device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto mixer = std::make_unique<engine::sdl::SdlMixerBackend>();
    ASSERT_TRUE(mixer->isOpen());
    engine().SetService<engine::IAudioBackend>(std::move(mixer));

    // Made first: it reads the saved volumes, and the save needs the real content.
    MarquetAudioManager* audio = MarquetAudioManager::Create();
    const fs::path root = rt->dataDir() / "content";
    fs::create_directories(root / "Audios/Se");
    fs::create_directories(root / "Audios/Bgm");
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete before they are played.
    std::ofstream(root / "Audios/Se/org_se_ok.wav", std::ios::binary) << "";
    std::ofstream(root / "Audios/Se/org_se_cancel.wav", std::ios::binary) << "RIFF....WAVEnot a sound";
    std::ofstream(root / "Audios/Bgm/bgm_title.mp3", std::ios::binary) << "";
    std::ofstream(root / "Audios/Bgm/bgm_home.mp3", std::ios::binary) << std::string(4096, 'x');
    engine::Assets().SetRoot(root);

    ::testing::internal::CaptureStderr();
    // The second round asks for the same files again, so a message printed on each attempt would
    // be counted twice below.
    for (int round = 0; round < 2; ++round) {
        EXPECT_NO_THROW(audio->PlaySe(Se::Ok));
        EXPECT_NO_THROW(audio->PlaySe(Se::Cancel));
        EXPECT_NO_THROW(audio->PlayBgm(Bgm::Title));
        EXPECT_FALSE(audio->audioManager()->bgmPlayer()->IsPlaying());
        EXPECT_NO_THROW(audio->PlayBgm(Bgm::Home));
        EXPECT_FALSE(audio->audioManager()->bgmPlayer()->IsPlaying());
        EXPECT_NO_THROW(audio->PlaySe(Se::Select));  // missing altogether
        Step(20);
    }
    const std::string told = ::testing::internal::GetCapturedStderr();
    for (const char* file : {"org_se_ok.wav", "org_se_cancel.wav", "bgm_title.mp3", "bgm_home.mp3", "org_se_select.wav"}) {
        EXPECT_EQ(Occurrences(told, file), 1) << file << " in:\n" << told;
    }
    EXPECT_TRUE(rt->errors().empty());
}

} // namespace
