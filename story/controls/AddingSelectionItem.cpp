/*
 * Adds one choice to the player's list, made of title, flag name and button kind. Do finishes at
 * once: it does not wait for an answer, so several choices can be added in a row.
 */
#include "story/controls/AddingSelectionItem.h"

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

engine::Task<> AddingSelectionItem::Do(Marquet::TalkEventPlayer& player) const {
    player.AddSelectionItem({_title, _flagName, _buttonKind});
    co_return;
}

} // namespace Korvane::Marquet::TalkEventControls
