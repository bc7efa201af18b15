/*
 * Turns taps on one grid button into messages for the rest of the window. The buttons also listen
 * to the select message themselves, so the one with the chosen id shows its frame and the others
 * drop theirs without knowing each other. Setup can give a button another item at any time and
 * first reports the old one as gone.
 */
#include "store/windows/SellingItemListCellButton.h"

#include <string>

#include "data/save/Save.h"
#include "foundation/MessageSystem.h"
#include "foundation/audio/MarquetAudioManager.h"
#include "store/windows/SellingItemDecideMessage.h"
#include "store/windows/SellingItemDeselectMessage.h"
#include "store/windows/SellingItemSelectMessage.h"

namespace Korvane::Scripts::Scenes::Store {

using Main::MessageSystem;

// One shared empty item for _itemData to point at, so the pointer is never null and needs no
// check.
const MasterData::ItemData& SellingItemListCellButton::EmptyRow() {
    static const MasterData::ItemData empty = MasterData::ItemData::Empty();
    return empty;
}

void SellingItemListCellButton::SetParts(const Parts& parts) {
    _iconImage = parts.iconImage;
    _button = parts.button;
    _nameLabel = parts.nameLabel;
    _priceLabel = parts.priceLabel;
    _stockLabel = parts.stockLabel;
    _bonusNormDisplayer = parts.bonusNormDisplayer;
    _selectedFrame = parts.selectedFrame;
    _canvasGroup = parts.canvasGroup;
}

void SellingItemListCellButton::Awake() {
    if (_selectedFrame) _selectedFrame->SetActive(false);
    if (_button) {
        _button->OnClickAsObservable().Subscribe([this](engine::Unit) { OnClick(); }).AddTo(this);
        // The click that ends a long press is swallowed by the button, so a hold decides once.
        _button->OnLongPressAsObservable()
            .Subscribe([this](engine::Unit) {
                if (!_itemData->IsEmpty()) MessageSystem::Publish(SellingItemDecideMessage{_itemData});
            })
            .AddTo(this);
    }
    MessageSystem::Receive<SellingItemSelectMessage>()
        .Subscribe([this](const SellingItemSelectMessage& m) {
            if (_selectedFrame)
                _selectedFrame->SetActive(!_itemData->IsEmpty() && m.ItemData && m.ItemData->Id() == _itemData->Id());
        })
        .AddTo(this);
}

void SellingItemListCellButton::OnClick() {
    if (_itemData->IsEmpty()) return;
    // The frame itself records the first tap; there is no separate flag to keep in step.
    if (IsFramed()) {
        MessageSystem::Publish(SellingItemDecideMessage{_itemData});
        return;
    }
    // This button hears its own message too, and that is what switches its frame on.
    MessageSystem::Publish(SellingItemSelectMessage{_itemData});
    if (auto* audio = Common::Audio::MarquetAudioManager::Instance()) audio->PlaySe(Common::Audio::Se::Select, 0.7f, 1);
}

void SellingItemListCellButton::Setup(const MasterData::ItemData& item) {
    // Sent while _itemData still holds the old item, so the information panel can compare ids and
    // hide if it was showing that one.
    if (!_itemData->IsEmpty()) MessageSystem::Publish(SellingItemDeselectMessage{_itemData});
    if (_selectedFrame) _selectedFrame->SetActive(false);
    // A real item is kept by address and must outlive its stay here. An empty one may be a
    // temporary, so the shared row stands in for it.
    _itemData = item.IsEmpty() ? &EmptyRow() : &item;
    if (_itemData->IsEmpty()) {
        // The icon and labels keep their old content, which alpha 0 hides.
        if (_button) _button->SetEnabled(false);
        if (_canvasGroup) _canvasGroup->SetAlpha(0);
        return;
    }
    if (_button) _button->SetEnabled(true);
    if (_canvasGroup) _canvasGroup->SetAlpha(1);
    if (_iconImage) _iconImage->SetSprite(item.GetIcon());
    if (_nameLabel) _nameLabel->SetText(item.Name().Get());
    if (_priceLabel) _priceLabel->SetText(item.GetPriceText());
    if (_stockLabel) _stockLabel->SetText(std::to_string(SaveData::Save::Items().GetStock(item.Id())));
    if (_bonusNormDisplayer) _bonusNormDisplayer->Display(item);
}

} // namespace Korvane::Scripts::Scenes::Store
