/*
 * Runs the SDL_mixer backend against SDL's dummy audio driver, or against a driver name that does
 * not exist to get a device that fails to open. The device opens either in the constructor or in
 * the background, and background tests hold it at a gate so that calls made before it is ready can
 * be checked. Some results are read through the backend and others straight from SDL_mixer's
 * global music state, which shows what really reached the mixer. The driver is chosen by a
 * process-wide environment variable, so each mixer test sets it before the backend is built. The
 * pitch resampler is tested separately on plain sample arrays.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "engine/sdl/audio/PitchResampler.h"
#include "engine/sdl/audio/SdlMixerBackend.h"
#include "harness/EngineFixture.h"

namespace engine::sdl {
namespace {

namespace fs = std::filesystem;

// Writes the low bytes of a value, lowest first, as WAV fields expect: Le(44100, 4) gives 44 AC 00
// 00.
std::string Le(uint32_t v, int bytes) {
  std::string s;
  for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
  return s;
}

// A short 16-bit stereo tone at the mixer's rate.
fs::path WriteWav(const fs::path& path, int frames) {
  std::string pcm;
  for (int i = 0; i < frames; ++i) {
    // A ramp from -15000 to 14700 that repeats every 100 frames, or 441 times a second at 44100
    // Hz. The casts keep the two's complement bits of negative samples, and the same value goes to
    // both channels.
    const auto v = static_cast<uint16_t>(static_cast<int16_t>((i % 100) * 300 - 15000));
    pcm += Le(v, 2) + Le(v, 2);
  }
  // 36 is what follows the RIFF size field before the samples: 4 bytes of "WAVE", 24 of the format
  // chunk and 8 of the data chunk's header. For 4410 frames the samples take 17640 bytes and the
  // field holds 17676.
  const std::string wav = "RIFF" + Le(static_cast<uint32_t>(36 + pcm.size()), 4) + "WAVE" + "fmt " +
                          Le(16, 4) + Le(1, 2) + Le(2, 2) + Le(44100, 4) + Le(44100 * 4, 4) + Le(4, 2) +
                          Le(16, 2) + "data" + Le(static_cast<uint32_t>(pcm.size()), 4) + pcm;
  fs::create_directories(path.parent_path());
  // The stream is a temporary, so the file is flushed and closed by the end of this statement and
  // can be opened as soon as the path is returned.
  std::ofstream(path, std::ios::binary) << wav;
  return path;
}

class SdlMixerBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's directory,
    // which TearDown deletes whole.
    dir = fs::temp_directory_path() / ("marquet-mixer-" + std::to_string(::getpid()));
    // 4410 frames at 44100 Hz match the 0.1 s given as the clip's duration.
    clip =
        std::make_unique<AudioClip>("se_ok", "Audios/Se/se_ok.wav", WriteWav(dir / "se_ok.wav", 4410), 0.1);
  }
  void TearDown() override {
    std::error_code ec;
    // The error_code overload reports failure instead of throwing, so a leftover file does not
    // fail the test.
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
  // Pitch 2 needs its own resampled chunk beside the one at pitch 1. Playing it again reuses that
  // chunk, so the count stays at 2.
  EXPECT_NE(mixer.PlayEffect(*clip, 1, 2), 0u);
  EXPECT_NE(mixer.PlayEffect(*clip, 1, 2), 0u);
  EXPECT_EQ(mixer.cachedEffectCount(), 2u);  // the pitched copy is made once
  mixer.StopEffect(a);

  // More overlapping effects than the mixer starts with channels for.
  for (int i = 0; i < 40; ++i) EXPECT_NE(mixer.PlayEffect(*clip, 1, 1), 0u) << i;

  const AudioClip missing("nothing", "Audios/Se/nothing.wav", dir / "nothing.wav");
  // With an open device, 0 tells the caller that nothing was started. This differs from a missing
  // device, where calls still return ids.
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
  // The constructor above has already tried the bad driver. The variable outlives this test, so it
  // is put back at once.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  EXPECT_FALSE(mixer.isOpen());
  const uint64_t music = mixer.PlayMusic(*clip, true, 1);
  EXPECT_NE(music, 0u);  // the game carries on as if it played
  mixer.SetMusicVolume(music, 0.5f);
  mixer.PauseMusic(music);
  mixer.ResumeMusic(music);
  EXPECT_NE(mixer.PlayEffect(*clip, 1, 2), 0u);
  mixer.StopMusic(music);
  // Nothing is loaded or resampled when there is no device to play it on.
  EXPECT_EQ(mixer.cachedEffectCount(), 0u);
}

// The device opening in the background is held until the test lets it go.
class HeldOpening {
 public:
  std::function<void()> Gate() {
    // The future is shared because std::function needs a copyable callable and a plain future can
    // only be moved. A promise hands out its future once, so Gate may be called only once per
    // object.
    return [f = _go.get_future().share()] { f.wait(); };
  }
  // Lets the opening thread go on. A second call would throw, since a promise can be set only
  // once.
  void Release() { _go.set_value(); }

 private:
  std::promise<void> _go;
};

TEST_F(SdlMixerBackendTest, WhatIsAskedForWhileTheDeviceOpensIsKeptOrSkipped) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // One thing done while the device is still opening, and the mixer state expected once it is
  // open. A volume of -1 means it is not checked, as no music was started.
  struct Case {
    const char* name;
    std::function<void(SdlMixerBackend&, uint64_t music)> meanwhile;
    int playing, paused, volume;
  };
  // Volumes are on SDL_mixer's scale of 0 to 128, so 0.25 becomes 32 and the starting 0.5 becomes
  // 64.
  const Case cases[] = {
      {"music starts once the device is open, at its latest volume",
       [](SdlMixerBackend& m, uint64_t music) { m.SetMusicVolume(music, 0.25f); }, 1, 0, 32},
      {"music stopped meanwhile never starts", [](SdlMixerBackend& m, uint64_t music) { m.StopMusic(music); }, 0, 0,
       -1},
      {"music paused meanwhile starts paused", [](SdlMixerBackend& m, uint64_t music) { m.PauseMusic(music); }, 1, 1,
       64},
      {"the whole mixer paused meanwhile holds the music", [](SdlMixerBackend& m, uint64_t) { m.PauseAll(); }, 1, 1,
       64},
      {"paused and resumed meanwhile it plays",
       [](SdlMixerBackend& m, uint64_t music) {
         // The pause of the whole mixer and the pause of one piece of music overlap here, and both
         // have to be lifted before it plays.
         m.PauseAll();
         m.PauseMusic(music);
         m.ResumeMusic(music);
         m.ResumeAll();
       },
       1, 0, 64},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.name);
    HeldOpening held;
    SdlMixerBackend mixer(SdlMixerBackend::Opening::InBackground, held.Gate());
    EXPECT_FALSE(mixer.isOpen());
    // The id is handed out before the device exists, so the calls made meanwhile can already name
    // this music.
    const uint64_t music = mixer.PlayMusic(*clip, true, 0.5f);
    EXPECT_NE(music, 0u);
    // An effect is of its moment: skipped, though the caller gets an id as if it played.
    EXPECT_NE(mixer.PlayEffect(*clip, 1, 1), 0u);
    tc.meanwhile(mixer, music);
    held.Release();
    ASSERT_TRUE(mixer.WaitForDevice());
    // SDL_mixer counts paused music as playing, which is why the paused cases expect 1 in both
    // checks.
    EXPECT_EQ(Mix_PlayingMusic(), tc.playing);
    EXPECT_EQ(Mix_PausedMusic(), tc.paused);
    if (tc.volume >= 0) {
      // Passing -1 asks for the current volume without changing it.
      EXPECT_EQ(Mix_VolumeMusic(-1), tc.volume);
    }
    // The effect skipped earlier was not loaded either, so the cache is still empty.
    EXPECT_EQ(mixer.cachedEffectCount(), 0u);
    // From here on it is a device like any other.
    EXPECT_NE(mixer.PlayEffect(*clip, 1, 1), 0u);
    EXPECT_EQ(mixer.cachedEffectCount(), 1u);
  }
}

TEST_F(SdlMixerBackendTest, ADeviceThatDoesNotOpenInTheBackgroundLeavesTheGameSilent) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  HeldOpening held;
  SdlMixerBackend mixer(SdlMixerBackend::Opening::InBackground, held.Gate());
  const uint64_t music = mixer.PlayMusic(*clip, true, 1);
  EXPECT_NE(music, 0u);
  held.Release();
  EXPECT_FALSE(mixer.WaitForDevice());
  // Put back only after the wait, because the background opening might otherwise still read the
  // variable and find the working driver.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  mixer.SetMusicVolume(music, 0.5f);
  mixer.PauseAll();
  mixer.ResumeAll();
  EXPECT_NE(mixer.PlayEffect(*clip, 1, 2), 0u);
  mixer.StopMusic(music);
  EXPECT_EQ(mixer.cachedEffectCount(), 0u);
}

TEST_F(SdlMixerBackendTest, TheFrameLoopTakesTheDeviceOverWithoutBeingAsked) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::testing::TestRuntime rt;
  HeldOpening held;
  auto& mixer = rt.engine().SetService<IAudioBackend>(
      std::make_unique<SdlMixerBackend>(SdlMixerBackend::Opening::InBackground, held.Gate()));
  mixer.PlayMusic(*clip, true, 0.5f);
  // Frames alone must not start the music while the gate is closed.
  rt.Step(3);
  EXPECT_EQ(Mix_PlayingMusic(), 0);
  held.Release();
  // Frames go on while the device opens; the first one after it has opened starts the music.
  EXPECT_TRUE(rt.StepUntil(
      [] {
        // Gives the opening thread a chance to run between frames, which otherwise follow each
        // other without a pause.
        std::this_thread::yield();
        return Mix_PlayingMusic() == 1;
      },
      1'000'000));
}

TEST(PitchResampler, SpeedsUpAndSlowsDown) {
  const std::vector<int16_t> stereo = {0, 100, 10, 110, 20, 120, 30, 130};  // four frames
  // At pitch 2 every second frame is taken, so frames 0 and 2 remain, each with its left and right
  // sample kept together.
  const auto faster = PitchResampler::Resample(stereo.data(), 4, 2, 2.0);
  EXPECT_EQ(faster, (std::vector<int16_t>{0, 100, 20, 120}));
  // At pitch 0.5 four frames become eight, with in-between values per channel: halfway from 0 to
  // 10 is 5. The last position, 3.5, has no next frame to blend with, so frame 3 is repeated.
  const auto slower = PitchResampler::Resample(stereo.data(), 4, 2, 0.5);
  EXPECT_EQ(slower,
            (std::vector<int16_t>{0, 100, 5, 105, 10, 110, 15, 115, 20, 120, 25, 125, 30, 130, 30, 130}));
  EXPECT_TRUE(PitchResampler::Resample(stereo.data(), 4, 2, 0).empty());
  EXPECT_TRUE(PitchResampler::Resample(stereo.data(), 0, 2, 1).empty());
}

}  // namespace
}  // namespace engine::sdl
