/*
 * Shows the store's furniture and drops it into place when an owned piece is tapped. Change swaps
 * the sprite, while the drop listens to the tap itself, so it also plays for the piece already in
 * use.
 */
#include "store/interiors/StoreFurniture.h"

#include "data/save/Save.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/MessageSystem.h"
#include "store/interiors/InteriorClickMessage.h"

namespace Korvane::Scripts::Scenes::Store {

using MasterData::Types::InteriorCategory;

void StoreFurniture::Awake() {
    // The resting place, read before any drop has moved the piece.
    _initialPosition = transform()->localPosition();
    StoreInteriorLook::Awake();
    Main::MessageSystem::Receive<InteriorClickMessage>()
        .Subscribe([this](const InteriorClickMessage& m) {
            if (m.Interior && m.Interior->Category() == InteriorCategory::Furniture &&
                SaveData::Save::StoreInteriors().GetBoughtFlag(m.Interior->Id()))
                PlayChangeAnimation();
        })
        .AddTo(this);
}

void StoreFurniture::Change(const MasterData::InteriorData& interior) {
    if (_spriteRenderer) _spriteRenderer->SetSprite(Raw("store_furniture_{0}", interior.No()));
}

void StoreFurniture::PlayChangeAnimation() {
    // Starts from the resting place, not the current one, so a tap during a drop cannot make the
    // piece drift.
    transform()->SetLocalPosition(_initialPosition + engine::Vector3{0, DropHeight, 0});
    engine::DOLocalMoveY(transform(), _initialPosition.y, DropDuration).SetEase(engine::Ease::OutCirc).SetLink(gameObject());
}

} // namespace Korvane::Scripts::Scenes::Store
