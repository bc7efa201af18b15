/*
 * Hides one character's standing picture or all of them, waits for that, and then, if asked, has
 * the manager rearrange the pictures.
 */
#include "story/controls/HidingStandingPicture.h"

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

engine::Task<> HidingStandingPicture::Do(Marquet::TalkEventPlayer& player) const {
    engine::Ref<Vellicor::TalkStandingPictureManager> manager(player.StandingPictureManager());
    if (!manager) co_return;
    // Copied before the first wait, so the control itself is not read after it.
    const bool updatePositions = _updatePositions;
    // A null character means every picture.
    if (_eventCharacter) co_await manager->HideAsync(_eventCharacter, true);
    else co_await manager->HideAllAsync(true);
    // The manager is tested again because it may have gone during the wait.
    if (updatePositions && manager) co_await manager->UpdatePositionsAsync();
}

} // namespace Korvane::Vellicor::TalkEventControls
