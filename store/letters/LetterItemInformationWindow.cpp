/*
 * Shows and hides the item panel purely from messages, without a direct link to the buttons that
 * send them. The item held here decides which deselect message counts.
 */
#include "store/letters/LetterItemInformationWindow.h"

#include "foundation/MessageSystem.h"
#include "store/letters/LetterItemDeselectMessage.h"
#include "store/letters/LetterItemSelectMessage.h"

namespace Korvane::Scripts::Scenes::Store {

using Main::MessageSystem;

void LetterItemInformationWindow::Awake() {
    _itemData = MasterData::ItemData::Empty();
    gameObject()->SetActive(false);
    MessageSystem::Receive<LetterItemSelectMessage>()
        .Subscribe([this](const LetterItemSelectMessage& m) {
            gameObject()->SetActive(true);
            _itemData = m.ItemData;
            if (_itemInformationDisplayer) _itemInformationDisplayer->Display(_itemData);
        })
        .AddTo(this);
    MessageSystem::Receive<LetterItemDeselectMessage>()
        .Subscribe([this](const LetterItemDeselectMessage& m) {
            // Buttons announce the old item whenever they are set up anew, framed or not. With
            // item 12 shown, a deselect of item 15 is ignored and one of item 12 hides the panel.
            if (_itemData.IsEmpty() || m.ItemData.Id() != _itemData.Id()) return;
            _itemData = MasterData::ItemData::Empty();
            gameObject()->SetActive(false);
        })
        .AddTo(this);
}

} // namespace Korvane::Scripts::Scenes::Store
