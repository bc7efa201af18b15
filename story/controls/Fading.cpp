/*
 * Fades the player's cover from one alpha to another and holds the event until the tween ends.
 * Without a cover the step is skipped.
 */
#include "story/controls/Fading.h"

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

engine::Task<> Fading::Do(Marquet::TalkEventPlayer& player) const {
    engine::CanvasGroup* cover = player.FadeScreen();
    if (!cover) co_return;
    if (engine::Image* image = player.FadeImage()) image->SetColor(_fadeColor);
    // Must come before the alpha is set, or a fade still running would overwrite it. SetTarget
    // below lets the next fade find this one here.
    engine::Tweens::Kill(cover);
    cover->SetAlpha(_fromAlpha);
    auto fade = engine::DOFade(cover, _toAlpha, _duration).SetTarget(cover).SetLink(player.gameObject());
    co_await engine::AwaitTween(fade, player.PlayToken());
}

} // namespace Korvane::Marquet::TalkEventControls
