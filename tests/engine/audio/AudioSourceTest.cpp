/*
 * Checks how an audio source component drives the audio backend behind it. Each fixture test
 * installs a recording backend, sets up a source, calls it as game code would, and then reads back
 * the backend's event list or its current music state. A source's own clip goes out as music and
 * its one-shots as effects, so the two are checked through different queries. Time moves only when
 * a test steps frames, which makes clip lengths exact to reason about. The last two tests need no
 * source: one looks at the backend a fresh runtime starts with, the other at reading a duration
 * from WAV header bytes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "harness/EngineFixture.h"

namespace engine::testing {
namespace {

using Kind = RecordingAudioBackend::Kind;

// The file path is made up, so clips from here only suit a backend that does not need the sound
// data. A duration of nullopt stands for a clip whose length is not known, which the source cannot
// time out.
std::shared_ptr<const AudioClip> Clip(const char* name, std::optional<double> duration) {
  return std::make_shared<const AudioClip>(name, std::string("Audios/Se/") + name + ".wav",
                                           std::string("/nowhere/") + name + ".wav", duration);
}

// The engine owns the recorder and the game object owns the source, so both raw pointers here are
// borrowed and are set anew for each test.
class AudioSourceTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    auto recorder = std::make_unique<RecordingAudioBackend>();
    // Taken before the move below, because the unique_ptr is empty once the engine has the
    // recorder.
    backend = recorder.get();
    engine().SetService<IAudioBackend>(std::move(recorder));
    source = GameObject::Create("Audio")->AddComponent<AudioSource>();
  }

  // Reduces the recorded events to their kinds, so a test can compare the order of calls without
  // spelling out ids and volumes.
  std::vector<Kind> Kinds() const {
    std::vector<Kind> kinds;
    for (const auto& e : backend->events()) kinds.push_back(e.kind);
    return kinds;
  }

  RecordingAudioBackend* backend = nullptr;
  AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, VolumeIsClampedAndReachesThePlayingClip) {
  // NaN must become 0 and not slip through a clamp built on comparisons, which are all false for
  // NaN.
  const std::vector<std::pair<float, float>> cases = {
      {-1, 0}, {0, 0}, {0.3f, 0.3f}, {1, 1}, {2, 1}, {std::numeric_limits<float>::quiet_NaN(), 0}};
  for (const auto& [given, kept] : cases) {
    source->SetVolume(given);
    EXPECT_EQ(source->volume(), kept) << given;
  }
  EXPECT_TRUE(backend->events().empty());  // nothing plays yet

  source->SetClip(Clip("bgm_store", std::nullopt));
  source->SetLoop(true);
  source->SetVolume(0.5f);
  source->Play();
  // Set while the clip plays, so 5 is clamped to 1 and must reach the backend at once. The first
  // event still holds 0.5, the volume at the moment Play was called.
  source->SetVolume(5);
  EXPECT_EQ(backend->musicClip(), "bgm_store");
  EXPECT_TRUE(backend->musicLoops());
  EXPECT_EQ(backend->musicVolume(), 1);
  EXPECT_EQ(backend->events().front().volume, 0.5f);
}

TEST_F(AudioSourceTest, OneShotsPlayAtSourceVolumeTimesScaleAndPitch) {
  source->SetVolume(0.5f);
  source->SetPitch(2);
  // Volume is 0.5 * 0.7 = 0.35. The next shot gives 0.5 * 3 = 1.5, which is cut to 1, so the limit
  // applies to the product and not just to the source volume.
  source->PlayOneShot(Clip("org_se_ok", 0.2), 0.7f);
  source->SetPitch(1);
  source->PlayOneShot(Clip("org_se_guard", 0.2), 3);  // louder than 1 stays at 1
  source->PlayOneShot(nullptr, 1);                    // no clip, no sound

  const auto effects = backend->effects();
  ASSERT_EQ(effects.size(), 2u);
  EXPECT_EQ(effects[0].clip, "org_se_ok");
  EXPECT_FLOAT_EQ(effects[0].volume, 0.35f);
  // The first shot keeps pitch 2 although the source was set back to 1 afterwards: pitch is read
  // when the shot starts.
  EXPECT_EQ(effects[0].pitch, 2);
  EXPECT_EQ(effects[1].volume, 1);
  EXPECT_EQ(effects[1].pitch, 1);
  EXPECT_FALSE(source->isPlaying());  // one-shots are not the source's clip
}

TEST_F(AudioSourceTest, StopCutsTheClipAndOneShotsStillSounding) {
  source->SetClip(Clip("bgm_home", std::nullopt));
  source->SetLoop(true);
  source->Play();
  // Three lengths for three outcomes: one ends before Stop, one is still sounding, and one has no
  // known end and so counts as still sounding.
  source->PlayOneShot(Clip("short", 0.1));
  source->PlayOneShot(Clip("long", 5.0));
  source->PlayOneShot(Clip("unknown_length", std::nullopt));
  Step(12, 1.0 / 60.0);  // 0.2 s: "short" has ended
  // Copied before the log is cleared, since the ids are needed afterwards to tell which effects
  // were stopped.
  const auto effects = backend->effects();
  backend->Clear();

  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(backend->music(), 0u);
  std::vector<uint64_t> stopped;
  for (const auto& e : backend->events()) {
    if (e.kind == Kind::StopEffect) stopped.push_back(e.id);
  }
  // Only "long" and "unknown_length" get a stop, in the order they were started. The effect at
  // index 0 has run out and must not be stopped again.
  EXPECT_EQ(stopped, (std::vector<uint64_t>{effects[1].id, effects[2].id}));

  backend->Clear();
  source->Stop();  // nothing left to stop
  EXPECT_TRUE(backend->events().empty());
}

TEST_F(AudioSourceTest, NonLoopingClipStopsPlayingWhenItsLengthHasPassed) {
  source->SetClip(Clip("jingle_battle_win", 0.5));
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  // 0.4 s of a 0.5 s clip has passed, so it still plays.
  Step(4, 0.1);
  EXPECT_TRUE(source->isPlaying());

  // Paused time does not count.
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(backend->musicPaused());
  // A full second goes by while paused, twice the clip's length, and must not use up the 0.1 s
  // that is left.
  Step(10, 0.1);
  source->UnPause();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FALSE(backend->musicPaused());
  // 0.4 s before the pause plus 0.2 s now makes 0.6 s, past the 0.5 s length.
  Step(2, 0.1);
  EXPECT_FALSE(source->isPlaying());

  // Game speed does not change how long a sound lasts.
  engine().SetTimeScale(2);
  source->Play();
  // 0.4 s of real time is 0.8 s of game time at scale 2. Counting game time would have ended the
  // 0.5 s clip already.
  Step(4, 0.1);
  EXPECT_TRUE(source->isPlaying());
  Step(2, 0.1);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, LoopingOrUnknownLengthKeepsPlaying) {
  source->SetClip(Clip("bgm_town", 1.0));
  source->SetLoop(true);
  source->Play();
  // Three seconds is three times the clip's length, so only the loop flag keeps it playing.
  Step(30, 0.1);
  EXPECT_TRUE(source->isPlaying());

  source->SetLoop(false);
  source->SetClip(Clip("bgm_quest", std::nullopt));
  source->Play();
  Step(30, 0.1);
  EXPECT_TRUE(source->isPlaying());
}

// Play without a clip reaches the backend with nothing at all, while Play on a playing source
// stops the old music first and starts it again under a new id.
TEST_F(AudioSourceTest, PlayRestartsAndNeedsAClip) {
  source->Play();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(backend->events().empty());

  source->SetClip(Clip("bgm_story", std::nullopt));
  source->Play();
  const uint64_t first = backend->music();
  source->Play();
  EXPECT_NE(backend->music(), first);
  EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::PlayMusic, Kind::StopMusic, Kind::PlayMusic}));

  source->UnPause();  // not paused: nothing
  source->SetClip(nullptr);
  source->Play();  // the old clip stops, nothing new starts
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(backend->music(), 0u);
}

TEST_F(AudioSourceTest, MusicTakenOverByAnotherSourceIsLeftAlone) {
  auto* other = GameObject::Create("Other")->AddComponent<AudioSource>();
  source->SetClip(Clip("bgm_store", std::nullopt));
  source->Play();
  other->SetClip(Clip("bgm_fever", std::nullopt));
  other->Play();
  // The source's music was replaced when the other one started, so its later volume change and
  // stop must not touch what plays now. The expected volume of 1 is the other source's untouched
  // default.
  source->SetVolume(0.2f);
  source->Stop();
  EXPECT_EQ(backend->musicClip(), "bgm_fever");
  EXPECT_EQ(backend->musicVolume(), 1);
}

TEST_F(AudioSourceTest, DeactivatingOrDestroyingTheObjectSilencesIt) {
  source->SetClip(Clip("bgm_home", std::nullopt));
  source->Play();
  source->gameObject()->SetActive(false);
  EXPECT_EQ(backend->music(), 0u);

  source->gameObject()->SetActive(true);
  // Music has to be running again here, or the check after Destroy would pass without showing
  // anything.
  source->Play();
  EXPECT_NE(backend->music(), 0u);
  GameObject::Destroy(source->gameObject());
  // The silence is checked once a frame has run after Destroy.
  Step();
  EXPECT_EQ(backend->music(), 0u);
}

TEST_F(AudioSourceTest, CopiesKeepSettingsButStartSilent) {
  source->SetClip(Clip("bgm_home", std::nullopt));
  source->SetLoop(true);
  source->SetVolume(0.4f);
  source->SetPitch(1.5f);
  source->Play();
  // Made while the original is playing, so the copy could wrongly inherit the playing state along
  // with the clip, loop, volume and pitch.
  auto* copy = GameObject::Instantiate(*source->gameObject())->GetComponent<AudioSource>();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->clip(), source->clip());
  EXPECT_TRUE(copy->loop());
  EXPECT_EQ(copy->volume(), 0.4f);
  EXPECT_EQ(copy->pitch(), 1.5f);
  EXPECT_FALSE(copy->isPlaying());
  EXPECT_TRUE(source->isPlaying());
}

TEST(AudioBackendDefault, IsASilentRecorder) {
  TestRuntime rt;
  // The cast gives null if the default backend is of another type. The second check shows that
  // repeated lookups return the same object.
  auto* recorder = dynamic_cast<RecordingAudioBackend*>(&AudioBackend());
  ASSERT_NE(recorder, nullptr);
  EXPECT_EQ(&AudioBackend(), recorder);
}

TEST(AudioClipHeader, WavDuration) {
  // WAV headers store numbers with the lowest byte first.
  auto le32 = [](uint32_t v) {
    std::string s;
    for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
    return s;
  };
  // 16-bit stereo PCM at 44100 Hz, which is 176400 bytes per second. The explicit length of 4 is
  // needed because the literals contain zero bytes, where a plain string constructor would stop.
  const std::string fmt = std::string("fmt ") + le32(16) + std::string("\x01\0\x02\0", 4) + le32(44100) +
                          le32(44100 * 4) + std::string("\x04\0\x10\0", 4);
  // An odd-sized chunk before "data" is padded to an even length.
  const std::string list = std::string("LIST") + le32(5) + "INFOx" + std::string(1, '\0');
  // The size field claims 352800 bytes, and 352800 / 176400 = 2.0 s. No samples follow, so the
  // duration has to come from the header alone.
  const std::string data = std::string("data") + le32(44100 * 4 * 2);
  const std::string wav = "RIFF" + le32(0) + "WAVE" + fmt + list + data;
  ASSERT_TRUE(AudioClip::WavDuration(wav).has_value());
  EXPECT_DOUBLE_EQ(*AudioClip::WavDuration(wav), 2.0);

  EXPECT_FALSE(AudioClip::WavDuration("RIFF" + le32(0) + "WAVE" + data).has_value());  // no format
  EXPECT_FALSE(AudioClip::WavDuration("OggS").has_value());
  // The chunk announces 16 bytes but only 4 of them are there, so the reader must notice the cut
  // and give no duration.
  EXPECT_FALSE(AudioClip::WavDuration("RIFF" + le32(0) + "WAVE" + fmt.substr(0, 12)).has_value());
}

}  // namespace
}  // namespace engine::testing
