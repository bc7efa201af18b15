/*
 * Holds the event up for a set duration.
 */
#include "story/controls/Waiting.h"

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

engine::Task<> Waiting::Do(Marquet::TalkEventPlayer& player) const {
    // The delay counts scaled time, not real time, and takes the play token so that cancelling the
    // play also ends the wait.
    co_await engine::Delay(_duration, engine::TimeKind::Scaled, player.PlayToken());
}

} // namespace Korvane::Marquet::TalkEventControls
