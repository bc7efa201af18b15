/*
 * Plays one sound effect through the shared audio manager and ends the step without waiting for
 * the sound.
 */
#include "story/controls/PlayingSe.h"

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

engine::Task<> PlayingSe::Do(Marquet::TalkEventPlayer&) const {
    auto* audio = Scripts::Scenes::Common::Audio::MarquetAudioManager::Instance();
    // Without a manager, or with None as the effect, the step does nothing and still ends
    // normally.
    if (audio && _se != Scripts::Scenes::Common::Audio::Se::None) audio->PlaySe(_se, 1, 1);
    co_return;
}

} // namespace Korvane::Marquet::TalkEventControls
