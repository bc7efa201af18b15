#pragma once

#include <string_view>

#include "engine/core/Object.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/audio/BgmPlayer.h"
#include "foundation/audio/SePlayer.h"

namespace Korvane::Scripts::Utility {

// Music and effects by clip file name, over one music player and one effect player.
class AudioManager : public CustomMonoBehaviour {
public:
    AudioManager() = default;
    AudioManager(const AudioManager&) = default;

    BgmPlayer* bgmPlayer() const { return _bgmPlayer.get(); }
    SePlayer* sePlayer() const { return _sePlayer.get(); }
    void SetPlayers(BgmPlayer* bgmPlayer, SePlayer* sePlayer) {
        _bgmPlayer = bgmPlayer;
        _sePlayer = sePlayer;
    }

    // With a fade above 0 the music drops to silence and rises to `volume` over it.
    virtual void PlayBgm(std::string_view bgmName, float volume, float fadeDuration, bool loop);
    // Nothing while no music plays; with a fade above 0 it fades to silence and then stops.
    virtual void StopBgm(float fadeDuration);
    virtual void PauseBgm();
    virtual void ResumeBgm();
    virtual void SetBgmMasterVolume(float volume);
    virtual void ChangeBgmVolume(float volume);
    // Loads the music clip ahead of its first play.
    virtual void PreloadBgm(std::string_view bgmName);
    virtual void PlaySe(std::string_view seName, float volume, float pitch);
    virtual void StopSe();
    virtual void SetSeMasterVolume(float volume);

private:
    engine::Ref<BgmPlayer> _bgmPlayer;
    engine::Ref<SePlayer> _sePlayer;
};

} // namespace Korvane::Scripts::Utility
