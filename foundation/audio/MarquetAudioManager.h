#pragma once

#include <set>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/task/Task.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/audio/Bgm.h"
#include "foundation/audio/Se.h"

namespace Korvane::Scripts::Scenes::Common::Audio {

// The game's sound, by id: the one audio stack of the run, reached through Instance(). When it
// is created it takes the saved music and effect volumes.
class MarquetAudioManager : public CustomMonoBehaviour {
public:
    MarquetAudioManager() = default;
    MarquetAudioManager(const MarquetAudioManager&) = default;

    // The registered manager of this run, or null before one is created.
    static MarquetAudioManager* Instance();

    // Builds the whole stack (the manager, its music and effect players and their sources) under
    // `parent`, or at the scene root. When a manager lives already, the new one removes itself
    // and the living one is returned.
    static MarquetAudioManager* Create(engine::Transform* parent = nullptr);

    Utility::AudioManager* audioManager() const { return _audioManager.get(); }
    void SetAudioManager(Utility::AudioManager* audioManager) { _audioManager = audioManager; }

    // At `volume` times the music setting. With a fade of 0 or less it starts at once (the
    // music already playing goes on at the new volume); otherwise FadePlayBgm runs on its own.
    void PlayBgm(Bgm bgm, float volume = 1, float fadeDuration = 0, bool loop = true);
    // Fades the current music out over `fadeDuration`, waits as long on game time, then starts
    // `bgm` at `volume` at once.
    engine::Task<> FadePlayBgm(Bgm bgm, float volume, float fadeDuration, bool loop = true);
    // Nothing while no music plays.
    void StopBgm(float fadeDuration = 0);
    void PauseBgm();
    void ResumeBgm();
    void ChangeBgmVolume(float volume);
    // 0..1; applies to the playing music at once.
    void SetBgmMasterVolume(float volume);
    void SetSeMasterVolume(float volume);
    // Once at `volume` times the effect setting; the same effect does not start again within
    // 0.16 s of game time. Se::None plays nothing.
    void PlaySe(Se se, float volume = 1, float pitch = 1);
    // Cuts every effect that still sounds.
    void StopSe();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // An id that is no member plays nothing; it is told once on stderr.
    void TellUnknown(Bgm bgm);
    void TellUnknown(Se se);

    engine::Ref<Utility::AudioManager> _audioManager;
    std::set<std::pair<char, int>> _toldUnknown;
};

} // namespace Korvane::Scripts::Scenes::Common::Audio
