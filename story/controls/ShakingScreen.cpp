/*
 * Sets off the player's screen shaker, if there is one, and ends the step.
 */
#include "story/controls/ShakingScreen.h"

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

engine::Task<> ShakingScreen::Do(Marquet::TalkEventPlayer& player) const {
    // Not waited for.
    if (auto* shaker = player.ScreenShaker()) shaker->Shake();
    // This makes the body a coroutine; without it the function would have no Task to return.
    co_return;
}

} // namespace Korvane::Marquet::TalkEventControls
