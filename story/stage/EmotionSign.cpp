/*
 * Shows a small emotion picture, plays a short animation that depends on the kind, and hides the
 * object again when it ends. Awake records the picture's resting place, and Show returns to it
 * before each animation, since an earlier one may have moved the picture. Show and Hide share one
 * stored sequence, so a new mark replaces the one still playing.
 */
#include "story/stage/EmotionSign.h"

#include <stdexcept>

#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "foundation/SpriteManager.h"

namespace Korvane::Scripts::Scenes::Common::Event {

std::string EmotionSign::GetImageName(Kind sign) {
    switch (sign) {
    case Kind::None: return "";
    case Kind::Angry: return "emotion_angry";
    case Kind::Laugh: return "emotion_laugh";
    case Kind::Shock: return "emotion_shock";
    case Kind::Sweat: return "emotion_sweat";
    }
    // Reached only by a value cast from outside the enum, since each named kind returns above.
    throw std::out_of_range("sign");
}

std::shared_ptr<const engine::Sprite> EmotionSign::GetSprite(Kind sign) {
    const std::string name = GetImageName(sign);
    return name.empty() ? nullptr : Utility::SpriteManager::GetAtlasSprite(name);
}

void EmotionSign::Awake() {
    // Kept because the sweat mark moves the picture; reading the position later could pick up a
    // place halfway through that move.
    if (engine::Image* image = _image.get()) _imageDefaultPosition = image->transform()->localPosition();
}

void EmotionSign::Hide() {
    // Stops the old sequence first, because its last step calls Hide and would otherwise cut short
    // a mark shown after it.
    _tween.Kill(false);
    _tween = {};
    Deactivate();
}

void EmotionSign::Show(Kind sign) {
    // Looked up before anything changes, so an invalid kind throws while the current mark is still
    // showing undisturbed.
    const std::string name = GetImageName(sign);
    Hide();
    if (sign == Kind::None) return;
    Activate();
    engine::Image* image = _image.get();
    if (!image) return;
    image->SetSprite(Utility::SpriteManager::GetAtlasSprite(name));
    engine::Color c = image->color();
    c.a = 1;
    image->SetColor(c);
    engine::Transform* t = image->transform();
    // Position, scale and rotation are all reset, as a sequence killed halfway leaves them
    // wherever it was.
    t->SetLocalPosition(_imageDefaultPosition);
    t->SetLocalScale({1, 1, 1});
    t->SetLocalEulerAngles({0, 0, 0});
    // Makes a callback that jumps to a scale at once, without easing, and keeps depth at 1.
    const auto scaleNow = [t](float s) { return [t, s] { t->SetLocalScale({s, s, 1}); }; };
    engine::Sequence seq = engine::Tweens::Sequence();
    switch (sign) {
    case Kind::Angry:
        seq.AppendCallback(scaleNow(0.75f))
            .Append(engine::DOShakePosition(t, 0.2f, 20, 100, 90, true, false))
            .AppendInterval(0.7f);
        break;
    case Kind::Laugh:
        // Three intervals of 0.15 seconds between the jumps 1.3, 1, 1.3, 1, then a hold of 0.7, so
        // the mark stays for about 1.15 seconds.
        seq.AppendCallback(scaleNow(1.3f))
            .AppendInterval(0.15f)
            .AppendCallback(scaleNow(1))
            .AppendInterval(0.15f)
            .AppendCallback(scaleNow(1.3f))
            .AppendInterval(0.15f)
            .AppendCallback(scaleNow(1))
            .AppendInterval(0.7f);
        break;
    case Kind::Shock:
        seq.Append(engine::DOScale(t, 1.3f, 0.2f).SetEase(engine::Ease::OutElastic)).AppendInterval(0.7f);
        break;
    case Kind::Sweat:
        // Slides down by 40 from the resting place over half a second, then holds.
        seq.Append(engine::DOLocalMoveY(t, _imageDefaultPosition.y - 40, 0.5f).SetEase(engine::Ease::OutQuart))
            .AppendInterval(0.7f);
        break;
    case Kind::None: break;
    }
    // The callback holds a checked reference, so it does nothing if the object is gone by then.
    engine::Ref<EmotionSign> self(this);
    seq.AppendCallback([self] {
           if (self) self->Hide();
       })
        .SetLink(gameObject());
    // Stored last, so that the next Hide or Show can stop it.
    _tween = seq;
}

} // namespace Korvane::Scripts::Scenes::Common::Event
