/*
 * Handles one product slot of the making list. Setup assigns the product and its look; the first
 * tap publishes a selection, and a tap on the selected slot decides the product if one unit's
 * materials are in stock. The selected frame doubles as the selection state: the select message
 * switches it, and OnClick reads it back. Slots know nothing of each other and stay in step
 * through that message.
 */
#include "town/making/MakingItemListCellButton.h"

#include "data/master/MD.h"
#include "data/save/Save.h"
#include "foundation/MessageSystem.h"
#include "foundation/StringExtensions.h"
#include "foundation/audio/MarquetAudioManager.h"
#include "foundation/ui/InstantMessage.h"
#include "town/making/MakingItemDecideMessage.h"
#include "town/making/MakingItemDeselectMessage.h"
#include "town/making/MakingItemSelectMessage.h"

namespace Korvane::Scripts::Scenes::Store {

using Main::MessageSystem;

void MakingItemListCellButton::SetParts(const Parts& parts) {
    _informationDisplayer = parts.informationDisplayer;
    _iconImage = parts.iconImage;
    _button = parts.button;
    _selectedFrame = parts.selectedFrame;
    _canvasGroup = parts.canvasGroup;
    _bonusNormDisplayer = parts.bonusNormDisplayer;
}

void MakingItemListCellButton::Awake() {
    if (_selectedFrame) _selectedFrame->SetActive(false);
    engine::Ref<MakingItemListCellButton> self(this);
    if (_button) {
        _button->OnClickAsObservable().Subscribe([self](engine::Unit) {
            if (self) self->OnClick();
        }).AddTo(this);
    }
    MessageSystem::Receive<MakingItemSelectMessage>().Subscribe([self](const MakingItemSelectMessage& m) {
        // Runs in the other slots too, which is how the previous selection loses its frame. Empty
        // slots never light up.
        if (self && self->_selectedFrame)
            self->_selectedFrame->SetActive(!self->_itemData.IsEmpty() && m.ItemData.Id() == self->_itemData.Id());
    }).AddTo(this);
}

void MakingItemListCellButton::Setup(const MasterData::ItemData& itemData) {
    // Sent while the old product is still stored, as the message has to name it. Setting up the
    // same product again also ends its selection.
    if (!_itemData.IsEmpty()) MessageSystem::Publish(MakingItemDeselectMessage(_itemData));
    if (_selectedFrame) _selectedFrame->SetActive(false);
    _itemData = itemData;
    if (_itemData.IsEmpty()) {
        // A null recipe marks the slot as empty; OnClick returns on it.
        _recipeData = nullptr;
        if (_button) _button->Disable();
        if (_canvasGroup) _canvasGroup->SetAlpha(0);
        return;
    }
    _recipeData = &MasterData::MD::Recipe().GetDataByItemId(_itemData.Id());
    if (_informationDisplayer) _informationDisplayer->Display(_itemData);
    if (_bonusNormDisplayer) _bonusNormDisplayer->Display(_itemData);
    if (_button) _button->Enable();
    if (_canvasGroup) _canvasGroup->SetAlpha(1);
    // Coloured only here, so a later change of stock shows at the next Setup.
    if (_iconImage) _iconImage->SetColor(MaterialsInStock() ? Available : Short);
}

bool MakingItemListCellButton::MaterialsInStock() const {
    if (!_recipeData) return false;
    for (const auto& [itemId, perUnit] : _recipeData->GetMaterials()) {
        // Checked for a single unit: a stock of 5 at 5 per unit is enough, 4 is not. A recipe
        // without materials passes.
        if (SaveData::Save::Items().GetStock(itemId) < perUnit) return false;
    }
    return true;
}

void MakingItemListCellButton::OnClick() {
    if (!_recipeData) return;
    if (_selectedFrame && _selectedFrame->activeSelf()) {
        Decide();
        return;
    }
    // The frame is not set here; the subscription made in Awake does it on receiving this message.
    MessageSystem::Publish(MakingItemSelectMessage(_itemData));
    if (auto* audio = Common::Audio::MarquetAudioManager::Instance()) audio->PlaySe(Common::Audio::Se::Select, 0.7f, 1);
}

void MakingItemListCellButton::Decide() {
    // Checked again at the tap, because the stock may have changed since the icon was coloured.
    if (!MaterialsInStock()) {
        Common::InstantMessage::Show(StringExtensions::Localized("MakingItemListCellButton/NoStock"),
                                     transform()->position() + engine::Vector3{0, NoStockRise, 0}, nullptr,
                                     NoStockSeconds);
        return;
    }
    MessageSystem::Publish(MakingItemDecideMessage(*_recipeData));
}

} // namespace Korvane::Scripts::Scenes::Store
