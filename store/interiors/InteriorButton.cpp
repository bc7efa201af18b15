/*
 * Shows one interior piece as a button in a locked, buyable or owned state, with a check on the
 * piece in use and a mark on new ones. Setup binds the button to a piece, draws it and subscribes
 * to clicks and interior changes; Clear undoes this. Clicks are only published as messages, and a
 * change message for the same category brings the button back to UpdateDisplay. Ownership, rank,
 * money and the new state are read from the save.
 */
#include "store/interiors/InteriorButton.h"

#include "data/save/Save.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/MessageSystem.h"
#include "foundation/SpriteManager.h"
#include "foundation/StringExtensions.h"
#include "foundation/ui/InstantMessage.h"
#include "store/interiors/InteriorChangeMessage.h"
#include "store/interiors/InteriorClickMessage.h"
#include "store/interiors/StoreInteriorChoice.h"

namespace Korvane::Scripts::Scenes::Store {

using Main::MessageSystem;
using SaveData::Save;

void InteriorButton::SetParts(const Parts& parts) {
    _button = parts.button;
    _check = parts.check;
    _icon = parts.icon;
    _newMark = parts.newMark;
    _priceLabel = parts.priceLabel;
    _lockedNode = parts.lockedNode;
    _lockedIcon = parts.lockedIcon;
    _rankLabel = parts.rankLabel;
}

bool InteriorButton::IsOwned(const MasterData::InteriorData& interior) {
    // A free piece counts as owned even without a bought flag.
    return Save::StoreInteriors().GetBoughtFlag(interior.Id()) || interior.Price().IntValue() == 0;
}

bool InteriorButton::IsLocked(const MasterData::InteriorData& interior) {
    // Owning a piece outweighs rank. An unowned piece needing rank 5 is locked at rank 4 and open
    // at rank 5.
    return !IsOwned(interior) && Save::Store().GetRank() < interior.Rank();
}

void InteriorButton::Setup(const MasterData::InteriorData& interior) {
    if (_interior != &interior) _showsNew = false;
    // Keeps the address, not a copy, so the piece must outlive its use here.
    _interior = &interior;
    gameObject()->SetActive(true);
    // Shown first, so setting up does not pop it.
    if (_check) _check->SetActive(true);
    UpdateDisplay();
    BindObservables();
}

void InteriorButton::Clear() {
    _interior = nullptr;
    _showsNew = false;
    _disposables.Clear();
    gameObject()->SetActive(false);
}

void InteriorButton::BindObservables() {
    // Setup may run repeatedly, and without this one click would be handled several times.
    _disposables.Clear();
    if (!_interior) return;
    const MasterData::InteriorData* interior = _interior;
    if (_button) {
        _disposables.Add(_button->OnClickAsObservable().Subscribe([this, interior](engine::Unit) {
            // Cleared along with the mark, or the next UpdateDisplay would show it again.
            _showsNew = false;
            if (_newMark) _newMark->gameObject()->SetActive(false);
            MessageSystem::Publish(InteriorClickMessage{interior});
            if (!Save::StoreInteriors().GetBoughtFlag(interior->Id()) && Save::Store().GetMoney() < interior->Price()) {
                Common::InstantMessage::Show(StringExtensions::Localized("InteriorListWindow/NotEnoughMoney"),
                                             transform()->position(), nullptr, 0.5f);
            }
        }));
    }
    _disposables.Add(MessageSystem::Receive<InteriorChangeMessage>().Subscribe([this, interior](const InteriorChangeMessage& m) {
        // Choosing one piece takes the check off another of its category, so all buttons of that
        // category redraw.
        if (m.Interior && m.Interior->Category() == interior->Category()) UpdateDisplay();
    }));
}

void InteriorButton::UpdateDisplay() {
    if (!_interior) return;
    const MasterData::InteriorData& interior = *_interior;
    const bool owned = IsOwned(interior);
    const bool locked = IsLocked(interior);
    auto icon = Utility::SpriteManager::GetAtlasSprite(interior.IconFileName());
    // The label's parent is switched as a whole, hiding the price together with what surrounds it.
    auto* plate = _priceLabel ? _priceLabel->transform()->parent() : nullptr;
    if (_lockedNode) _lockedNode->SetActive(locked);
    if (locked) {
        if (_lockedIcon) _lockedIcon->SetSprite(icon);
        if (_rankLabel)
            _rankLabel->SetText(StringExtensions::Localized("InteriorButton/RequiredRank", interior.Rank().IntValue()));
        if (plate) plate->gameObject()->SetActive(false);
        if (_check) _check->SetActive(false);
        if (_newMark) _newMark->gameObject()->SetActive(false);
        // Leaves before the new state is cleared, so a locked piece can still show its mark once
        // unlocked.
        return;
    }
    if (_icon) _icon->SetSprite(icon);
    if (_priceLabel) _priceLabel->SetText(interior.Price().ToString());
    if (plate) plate->gameObject()->SetActive(!owned);
    const int current = StoreInteriorChoice::Chosen(interior.Category());
    const bool inUse = current == interior.No();
    if (_check) {
        // Pops only when the check goes from hidden to shown, so redrawing a piece already in use
        // stays still.
        if (inUse && !_check->activeSelf()) {
            engine::Transform* t = _check->transform();
            t->SetLocalScale({CheckPopScale, CheckPopScale, 1});
            engine::DOScale(t, 1, CheckPopDuration).SetEase(engine::Ease::OutQuad).SetLink(_check.get());
        }
        _check->SetActive(inUse);
    }
    // Opening the window sets the buttons up twice: the mark stays for the piece it was shown on.
    auto& interiors = Save::StoreInteriors();
    // Must read the saved state before it is cleared below; later redraws rely on _showsNew alone.
    _showsNew = _showsNew || interiors.IsNew(interior.Id());
    if (_newMark) _newMark->gameObject()->SetActive(_showsNew);
    interiors.SetNew(interior.Id(), false);
}

} // namespace Korvane::Scripts::Scenes::Store
