/*
 * Changes the event's background without waiting. An empty sprite name hides the background and
 * keeps its old picture and colour; any other name shows it, clears its children and sets the new
 * sprite and tint.
 */
#include "story/controls/ChangingBgSprite.h"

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

engine::Task<> ChangingBgSprite::Do(Marquet::TalkEventPlayer& player) const {
    engine::Image* bg = player.BgNode();
    if (!bg) co_return;
    if (_spriteName.empty()) {
        bg->gameObject()->SetActive(false);
        co_return;
    }
    bg->gameObject()->SetActive(true);
    engine::Transform* t = bg->transform();
    // Counting down keeps the remaining indices valid even if a destroyed child leaves the list at
    // once.
    for (int i = t->childCount() - 1; i >= 0; --i) engine::Destroy(t->GetChild(i)->gameObject());
    bg->SetSprite(Scripts::Utility::SpriteManager::GetAtlasSprite(_spriteName));
    bg->SetColor(_color);
    co_return;
}

} // namespace Korvane::Marquet::TalkEventControls
