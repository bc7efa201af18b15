/*
 * Shows the details of the item named by a select message and hides itself when a button reports
 * that same item as deselected.
 */
#include "store/windows/SellingItemInformationWindow.h"

#include "foundation/MessageSystem.h"
#include "store/windows/SellingItemDeselectMessage.h"
#include "store/windows/SellingItemSelectMessage.h"

namespace Korvane::Scripts::Scenes::Store {

void SellingItemInformationWindow::Awake() {
    _itemData = nullptr;
    Main::MessageSystem::Receive<SellingItemSelectMessage>()
        .Where([](const SellingItemSelectMessage& m) { return m.ItemData != nullptr; })
        .Subscribe([this](const SellingItemSelectMessage& m) {
            // The panel is inactive while nothing is framed, so this subscription has to work on
            // an inactive object and switch it on.
            gameObject()->SetActive(true);
            _itemData = m.ItemData;
            if (_itemInformationDisplayer) _itemInformationDisplayer->Display(*_itemData);
        })
        .AddTo(this);
    Main::MessageSystem::Receive<SellingItemDeselectMessage>()
        .Where([this](const SellingItemDeselectMessage& m) {
            // Buttons report any item they stop showing, framed or not, so only the id on display
            // may close the panel.
            return _itemData && m.ItemData && m.ItemData->Id() == _itemData->Id();
        })
        .Subscribe([this](const SellingItemDeselectMessage&) {
            _itemData = nullptr;
            gameObject()->SetActive(false);
        })
        .AddTo(this);
    gameObject()->SetActive(false);
}

} // namespace Korvane::Scripts::Scenes::Store
