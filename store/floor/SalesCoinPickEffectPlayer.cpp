/*
 * Listens for coin pick messages and, for each one, floats a copy of a hidden template label
 * upwards and then destroys it.
 */
#include "store/floor/SalesCoinPickEffectPlayer.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/MessageSystem.h"

namespace Korvane::Scripts::Scenes::Store::Coins {

void SalesCoinPickEffectPlayer::Awake() {
    // The template stays switched off, so each copy has to be activated once its text and place
    // are set.
    if (_original) _original->gameObject()->SetActive(false);
    Main::MessageSystem::Receive<SalesCoinPickMessage>()
        .Subscribe([this](const SalesCoinPickMessage& m) { OnSalesCoinPick(m); })
        .AddTo(this);
}

void SalesCoinPickEffectPlayer::OnSalesCoinPick(const SalesCoinPickMessage& message) {
    if (!_original || !message.Coin) return;
    engine::GameObject* copy = engine::GameObject::Instantiate(*_original->gameObject(), transform(), false);
    copy->transform()->SetPosition(message.Position);
    copy->GetComponent<engine::Label>()->SetText(engine::Format(TextFormat, message.Coin->GetValue().IntValue()));
    copy->transform()->SetLocalScale({1, 1, 1});
    copy->SetActive(true);
    engine::Ref<engine::GameObject> text = copy;
    // Relative, so the text climbs 50 local units from wherever it was placed, over half a second.
    engine::DOLocalMoveY(copy->transform(), 50, 0.5f)
        .SetRelative()
        .OnComplete([text] {
            // The reference is tested first, as the copy may already be gone.
            if (text) engine::GameObject::Destroy(text.get());
        })
        .SetLink(copy);
}

} // namespace Korvane::Scripts::Scenes::Store::Coins
