/*
 * Plays a sound and particles on a tap, then slides the button away and deactivates its object.
 * Activating the object again puts everything back, with _hidden telling whether there is anything
 * to undo.
 */
#include "store/RankUpButton.h"

#include "engine/tween/TransformTweens.h"
#include "foundation/audio/MarquetAudioManager.h"

namespace Korvane::Scripts::Scenes::Store {

void RankUpButton::Awake() {
    // The slide moves the transform itself, so its resting place is kept here for OnEnable.
    _homePosition = transform()->localPosition();
    if (!_rankUpButton) return;
    _rankUpButton->OnClickAsObservable()
        .Subscribe([this](engine::Unit) {
            if (auto* audio = Common::Audio::MarquetAudioManager::Instance())
                audio->PlaySe(Common::Audio::Se::KiraKira, 1.0f);
            if (_particle) _particle->Play();
            Hide();
        })
        .AddTo(this);
}

void RankUpButton::OnEnable() {
    if (!_hidden) return;
    _hidden = false;
    // A slide still running would go on moving the button and deactivate it at its end.
    _hideTween.Kill();
    transform()->SetLocalPosition(_homePosition);
    if (_rankUpButton) _rankUpButton->SetEnabled(true);
}

void RankUpButton::Hide() {
    // A second call during the slide would otherwise start another from a point already on the
    // way.
    if (_hidden) return;
    _hidden = true;
    if (_rankUpButton) _rankUpButton->SetEnabled(false);
    const engine::Vector3 from = transform()->localPosition();
    _hideTween = engine::DOLocalMoveX(transform(), from.x + HideDistance, HideDuration)
                     .SetEase(engine::Ease::InQuart)
                     .SetLink(gameObject())
                     .OnComplete([this] { gameObject()->SetActive(false); });
}

} // namespace Korvane::Scripts::Scenes::Store
