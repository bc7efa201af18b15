/*
 * Starts or stops the background music through the shared audio manager, and ends the step without
 * waiting for the fade.
 */
#include "story/controls/PlayingBgm.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/rx/FirstAsync.h"
#include "engine/tween/AwaitTween.h"
#include "engine/tween/FadeTweens.h"
#include "engine/tween/Tweens.h"
#include "foundation/SpriteManager.h"
#include "foundation/audio/MarquetAudioManager.h"
#include "story/player/TalkEventPlayer.h"

namespace Korvane::Marquet::TalkEventControls {

engine::Task<> PlayingBgm::Do(Marquet::TalkEventPlayer&) const {
    auto* audio = Scripts::Scenes::Common::Audio::MarquetAudioManager::Instance();
    if (!audio) co_return;
    // None is a request for silence: it stops the music over the same fade duration and leaves the
    // loop setting unused.
    if (_bgm == Scripts::Scenes::Common::Audio::Bgm::None) audio->StopBgm(_fadeDuration);
    else audio->PlayBgm(_bgm, 1, _fadeDuration, _loop);
    co_return;
}

} // namespace Korvane::Marquet::TalkEventControls
