/*
 * Holds the music, fade duration and loop setting of a background music step, handed to the audio
 * manager when Do runs.
 */
#pragma once

#include <string>
#include <utility>

#include "story/controls/TalkEventControl.h"
#include "foundation/audio/Bgm.h"

namespace Korvane::Marquet::TalkEventControls {

using Vellicor::TalkEventControls::TalkEventControl;

class PlayingBgm final : public TalkEventControl {
public:
    PlayingBgm(Scripts::Scenes::Common::Audio::Bgm bgm, float fadeDuration, bool loop) : _bgm(bgm), _fadeDuration(fadeDuration), _loop(loop) {}
    Scripts::Scenes::Common::Audio::Bgm Bgm() const { return _bgm; }
    float FadeDuration() const { return _fadeDuration; }
    bool Loop() const { return _loop; }

    engine::Task<> Do(Marquet::TalkEventPlayer& player) const override;

private:
    Scripts::Scenes::Common::Audio::Bgm _bgm;
    // Serves both ways: the fade when music starts, and the fade out when the music is None.
    float _fadeDuration;
    bool _loop;
};

} // namespace Korvane::Marquet::TalkEventControls
