/*
 * Shows the product last selected in the making list, driven by messages alone. A select message
 * fills and shows the panel; a deselect message for the same product empties and hides it. The
 * stored item decides which deselect messages count.
 */
#include "town/making/MakingItemInformationWindow.h"

#include "data/master/MD.h"
#include "foundation/MessageSystem.h"
#include "town/making/MakingItemDeselectMessage.h"
#include "town/making/MakingItemSelectMessage.h"

namespace Korvane::Scripts::Scenes::Store {

void MakingItemInformationWindow::SetParts(Common::ItemInformationDisplayer* itemInformationDisplayer,
                                           Common::MakingInformationDisplayer* makingInformationDisplayer) {
    _itemInformationDisplayer = itemInformationDisplayer;
    _makingInformationDisplayer = makingInformationDisplayer;
}

void MakingItemInformationWindow::Awake() {
    engine::Ref<MakingItemInformationWindow> self(this);
    // Subscribed before hiding: the panel's own object switches, the subscriptions stay.
    Main::MessageSystem::Receive<MakingItemSelectMessage>().Subscribe([self](const MakingItemSelectMessage& m) {
        if (!self) return;
        // Runs for a panel already open as well, so a new selection simply replaces the old
        // product.
        self->gameObject()->SetActive(true);
        self->_itemData = m.ItemData;
        if (self->_itemInformationDisplayer) self->_itemInformationDisplayer->Display(m.ItemData);
        if (self->_makingInformationDisplayer) {
            self->_makingInformationDisplayer->Display(MasterData::MD::Recipe().GetDataByItemId(m.ItemData.Id()), 1);
        }
    }).AddTo(this);
    Main::MessageSystem::Receive<MakingItemDeselectMessage>().Subscribe([self](const MakingItemDeselectMessage& m) {
        // List slots announce whichever product they give up, so most ids must be ignored: with
        // item 12 shown, a message for item 15 changes nothing.
        if (!self || self->_itemData.IsEmpty() || m.ItemData.Id() != self->_itemData.Id()) return;
        // Emptied so that a repeated message for the same product is ignored.
        self->_itemData = MasterData::ItemData::Empty();
        self->gameObject()->SetActive(false);
    }).AddTo(this);
    gameObject()->SetActive(false);
}

} // namespace Korvane::Scripts::Scenes::Store
