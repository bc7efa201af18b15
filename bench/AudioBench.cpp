#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "engine/audio/IAudioBackend.h"
#include "foundation/audio/MarquetAudioManager.h"
#include "harness/EngineFixture.h"

namespace {

using Korvane::Scripts::Scenes::Common::Audio::MarquetAudioManager;
using Korvane::Scripts::Scenes::Common::Audio::Se;

// Takes every call and keeps nothing, so what is measured is the game's side of a play.
class SilentBackend final : public engine::IAudioBackend {
public:
    uint64_t PlayMusic(const engine::AudioClip&, bool, float) override { return ++_id; }
    void StopMusic(uint64_t) override {}
    void SetMusicVolume(uint64_t, float) override {}
    void PauseMusic(uint64_t) override {}
    void ResumeMusic(uint64_t) override {}
    uint64_t PlayEffect(const engine::AudioClip&, float, float) override { return ++_id; }
    void StopEffect(uint64_t) override {}
    void PauseAll() override {}
    void ResumeAll() override {}

private:
    uint64_t _id = 0;
};

constexpr int EffectCount = 35;

MarquetAudioManager* SetUpAudio(engine::testing::TestRuntime& runtime) {
    runtime.engine().SetService<engine::IAudioBackend>(std::make_unique<SilentBackend>());
    MarquetAudioManager* audio = MarquetAudioManager::Create();
    runtime.Step();
    // Every clip loaded once, every effect with its repeat entry.
    for (int id = 1; id <= EffectCount; ++id) audio->PlaySe(static_cast<Se>(id), 0.7f);
    audio->audioManager()->sePlayer()->Tick(1);
    return audio;
}

// PlaySe of clips that are cached and not blocked; the blocks are let run out once per round
// of the 35 effects (a thirty-fifth of a frame update per call).
void BM_PlaySeCachedClip(benchmark::State& state) {
    engine::testing::TestRuntime runtime;
    MarquetAudioManager* audio = SetUpAudio(runtime);
    auto* effects = audio->audioManager()->sePlayer();
    int id = 1;
    for (auto _ : state) {
        audio->PlaySe(static_cast<Se>(id), 0.7f);
        if (++id > EffectCount) {
            id = 1;
            effects->Tick(1);
        }
    }
}
BENCHMARK(BM_PlaySeCachedClip);

// The effect player's frame update with all 35 effects blocked.
void BM_SePlayerFrameUpdate35Entries(benchmark::State& state) {
    engine::testing::TestRuntime runtime;
    MarquetAudioManager* audio = SetUpAudio(runtime);
    auto* effects = audio->audioManager()->sePlayer();
    for (int id = 1; id <= EffectCount; ++id) audio->PlaySe(static_cast<Se>(id), 0.7f);
    // A step too small to move a float of 0.16: the entries stay blocked throughout.
    const float dt = 1e-12f;
    for (auto _ : state) {
        effects->Tick(dt);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(effects->UnplayableTimeLeft("org_se_ok.wav"));
}
BENCHMARK(BM_SePlayerFrameUpdate35Entries);

} // namespace
