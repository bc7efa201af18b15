/*
 * Passes a character and an emotion name to the player's standing picture manager and finishes
 * without waiting. When the player has no manager the step does nothing, and the event simply goes
 * on.
 */
#include "story/controls/ChangingStandingPictureEmotion.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/rx/FirstAsync.h"
#include "engine/tween/AwaitTween.h"
#include "engine/tween/FadeTweens.h"
#include "engine/tween/Tweens.h"
#include "foundation/SpriteManager.h"
#include "foundation/audio/MarquetAudioManager.h"
#include "story/player/TalkEventPlayer.h"

namespace Korvane::Vellicor::TalkEventControls {

engine::Task<> ChangingStandingPictureEmotion::Do(Marquet::TalkEventPlayer& player) const {
    if (auto* manager = player.StandingPictureManager()) manager->ChangeEmotion(_eventCharacter, _emotionName);
    co_return;
}

} // namespace Korvane::Vellicor::TalkEventControls
