/*
 * Closes the player's talk window and ends the step when the window reports that it has closed.
 */
#include "story/controls/HidingMessage.h"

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

engine::Task<> HidingMessage::Do(Marquet::TalkEventPlayer& player) const {
    Vellicor::TalkWindow* window = player.TalkWindow();
    // With no open window there is no close to wait for, so the step ends here.
    if (!window || !window->IsOpened()) co_return;
    // Subscribed before Close, so that a close reported during that call is not missed.
    auto closed = engine::FirstAsync(window->OnClose(), player.PlayToken());
    window->Close();
    co_await std::move(closed);
}

} // namespace Korvane::Marquet::TalkEventControls
