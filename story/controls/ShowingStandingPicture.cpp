/*
 * Shows a character's standing picture with the given emotion and, if asked, rearranges the
 * pictures in the same step.
 */
#include "story/controls/ShowingStandingPicture.h"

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

engine::Task<> ShowingStandingPicture::Do(Marquet::TalkEventPlayer& player) const {
    auto* manager = player.StandingPictureManager();
    if (!manager) co_return;
    std::vector<engine::Task<>> all;
    all.push_back(manager->ShowAsync(_eventCharacter, _emotionName));
    if (_updatePositions) all.push_back(manager->UpdatePositionsAsync());
    // Both tasks are waited for together, so the pictures move while the new one appears; the
    // hiding step moves them only after its wait.
    co_await engine::WhenAll(std::move(all));
}

} // namespace Korvane::Vellicor::TalkEventControls
