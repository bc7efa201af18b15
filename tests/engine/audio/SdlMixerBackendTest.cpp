#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/sdl/audio/PitchResampler.h"
#include "engine/sdl/audio/SdlMixerBackend.h"

namespace engine::sdl {
namespace {

namespace fs = std::filesystem;

std::string Le(uint32_t v, int bytes) {
  std::string s;
  for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
  return s;
}

// A short 16-bit stereo tone at the mixer's rate.
fs::path WriteWav(const fs::path& path, int frames) {
  std::string pcm;
  for (int i = 0; i < frames; ++i) {
    const auto v = static_cast<uint16_t>(static_cast<int16_t>((i % 100) * 300 - 15000));
    pcm += Le(v, 2) + Le(v, 2);
  }
  const std::string wav = "RIFF" + Le(static_cast<uint32_t>(36 + pcm.size()), 4) + "WAVE" + "fmt " +
                          Le(16, 4) + Le(1, 2) + Le(2, 2) + Le(44100, 4) + Le(44100 * 4, 4) + Le(4, 2) +
                          Le(16, 2) + "data" + Le(static_cast<uint32_t>(pcm.size()), 4) + pcm;
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << wav;
  return path;
}

class SdlMixerBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("marquet-mixer-" + std::to_string(::getpid()));
    clip =
        std::make_unique<AudioClip>("se_ok", "Audios/Se/se_ok.wav", WriteWav(dir / "se_ok.wav", 4410), 0.1);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  fs::path dir;
  std::unique_ptr<AudioClip> clip;
};

TEST_F(SdlMixerBackendTest, PlaysEffectsAndCachesOneChunkPerPitch) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  SdlMixerBackend mixer;
  ASSERT_TRUE(mixer.isOpen());

  const uint64_t a = mixer.PlayEffect(*clip, 0.5f, 1);
  EXPECT_NE(a, 0u);
  EXPECT_EQ(mixer.cachedEffectCount(), 1u);
  EXPECT_NE(mixer.PlayEffect(*clip, 1, 2), 0u);
  EXPECT_NE(mixer.PlayEffect(*clip, 1, 2), 0u);
  EXPECT_EQ(mixer.cachedEffectCount(), 2u);  // the pitched copy is made once
  mixer.StopEffect(a);

  // More overlapping effects than the mixer starts with channels for.
  for (int i = 0; i < 40; ++i) EXPECT_NE(mixer.PlayEffect(*clip, 1, 1), 0u) << i;

  const AudioClip missing("nothing", "Audios/Se/nothing.wav", dir / "nothing.wav");
  EXPECT_EQ(mixer.PlayEffect(missing, 1, 1), 0u);

  const uint64_t music = mixer.PlayMusic(*clip, true, 0.5f);
  EXPECT_NE(music, 0u);
  mixer.SetMusicVolume(music, 0.2f);
  mixer.PauseAll();
  mixer.ResumeAll();
  mixer.StopMusic(music);
}

TEST_F(SdlMixerBackendTest, WithoutADeviceEverythingIsSilent) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  SdlMixerBackend mixer;
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  EXPECT_FALSE(mixer.isOpen());
  const uint64_t music = mixer.PlayMusic(*clip, true, 1);
  EXPECT_NE(music, 0u);  // the game carries on as if it played
  mixer.SetMusicVolume(music, 0.5f);
  mixer.PauseMusic(music);
  mixer.ResumeMusic(music);
  EXPECT_NE(mixer.PlayEffect(*clip, 1, 2), 0u);
  mixer.StopMusic(music);
  EXPECT_EQ(mixer.cachedEffectCount(), 0u);
}

TEST(PitchResampler, SpeedsUpAndSlowsDown) {
  const std::vector<int16_t> stereo = {0, 100, 10, 110, 20, 120, 30, 130};  // four frames
  const auto faster = PitchResampler::Resample(stereo.data(), 4, 2, 2.0);
  EXPECT_EQ(faster, (std::vector<int16_t>{0, 100, 20, 120}));
  const auto slower = PitchResampler::Resample(stereo.data(), 4, 2, 0.5);
  EXPECT_EQ(slower,
            (std::vector<int16_t>{0, 100, 5, 105, 10, 110, 15, 115, 20, 120, 25, 125, 30, 130, 30, 130}));
  EXPECT_TRUE(PitchResampler::Resample(stereo.data(), 4, 2, 0).empty());
  EXPECT_TRUE(PitchResampler::Resample(stereo.data(), 0, 2, 1).empty());
}

}  // namespace
}  // namespace engine::sdl
