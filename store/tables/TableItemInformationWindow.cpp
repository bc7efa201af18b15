/*
 * Runs the panel that describes the selected table's item and offers buttons to change its stock.
 * Selection, deselection and sales arrive as messages, and the buttons answer with request
 * messages that carry _tableId, so the panel never changes a table itself. _tableId and _itemData
 * hold the current selection: a select message fills them and Hide resets them. Closing goes
 * through a deselect message, which this panel receives as well and answers with Hide.
 */
#include "store/tables/TableItemInformationWindow.h"

#include "data/save/Save.h"
#include "engine/tween/FadeTweens.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/MessageSystem.h"
#include "foundation/audio/MarquetAudioManager.h"
#include "foundation/ui/PointerDownTrigger.h"
#include "store/SalesMessage.h"
#include "store/TableFillRequestMessage.h"
#include "store/TableItemDeselectMessage.h"
#include "store/TableItemSelectMessage.h"
#include "store/TableMinusRequestMessage.h"
#include "store/TablePlusRequestMessage.h"
#include "store/TableRemoveRequestMessage.h"

namespace Korvane::Scripts::Scenes::Store {

namespace {

using Common::Audio::Se;
using Main::MessageSystem;

void PlaySe(Se se, float volume) {
    if (auto* audio = Common::Audio::MarquetAudioManager::Instance()) audio->PlaySe(se, volume, 1);
}

} // namespace

void TableItemInformationWindow::SetParts(const Parts& parts) {
    _parts = parts;
    _itemInformationDisplayer = parts.itemInformationDisplayer;
    _backgroundImage = parts.backgroundImage;
    _closeButton = parts.closeButton;
    _plusButton = parts.plusButton;
    _minusButton = parts.minusButton;
    _fillButton = parts.fillButton;
    _removeButton = parts.removeButton;
    _canvasGroup = parts.canvasGroup;
}

void TableItemInformationWindow::Awake() {
    // The resting height is read once, before Show first moves the panel, so it cannot pick up a
    // position from the middle of a slide.
    if (_canvasGroup) _homeY = _canvasGroup->transform()->localPosition().y;
    _itemData = MasterData::ItemData::Empty();
    MessageSystem::Receive<TableItemSelectMessage>()
        .Subscribe([this](const TableItemSelectMessage& m) {
            Show();
            _itemData = m.ItemData ? *m.ItemData : MasterData::ItemData::Empty();
            _tableId = m.TableId;
            if (_itemInformationDisplayer) _itemInformationDisplayer->Display(_itemData);
        })
        .AddTo(this);
    MessageSystem::Receive<TableItemDeselectMessage>()
        .Where([this](const TableItemDeselectMessage& m) { return m.TableId == _tableId; })
        .Subscribe([this](const TableItemDeselectMessage&) { Hide(); })
        .AddTo(this);
    if (_backgroundImage) {
        // An existing trigger is reused, so the background does not end up with two.
        auto* trigger = _backgroundImage->GetComponent<UI::PointerDownTrigger>();
        if (!trigger) trigger = _backgroundImage->gameObject()->AddComponent<UI::PointerDownTrigger>();
        trigger->OnPointerDownAsObservable().Subscribe([this](engine::Unit) { Deselect(); }).AddTo(this);
    }
    if (_closeButton) _closeButton->OnClickAsObservable().Subscribe([this](engine::Unit) { Deselect(); }).AddTo(this);
    if (_plusButton) {
        _plusButton->OnClickAsObservable()
            .Subscribe([this](engine::Unit) {
                // The request is published before the item is displayed again, so the panel is
                // redrawn after the table has had its turn.
                MessageSystem::Publish(TablePlusRequestMessage{_tableId});
                if (_itemInformationDisplayer) _itemInformationDisplayer->Display(_itemData);
                PlaySe(Se::Ok, 0.7f);
            })
            .AddTo(this);
    }
    if (_minusButton) {
        _minusButton->OnClickAsObservable()
            .Subscribe([this](engine::Unit) {
                MessageSystem::Publish(TableMinusRequestMessage{_tableId});
                // Taking the last unit deselects the table, which has emptied the panel by now.
                if (_itemData.IsEmpty()) return;
                if (_itemInformationDisplayer) _itemInformationDisplayer->Display(_itemData);
                PlaySe(Se::Cancel, 0.4f);
            })
            .AddTo(this);
    }
    if (_fillButton) {
        _fillButton->OnClickAsObservable()
            .Subscribe([this](engine::Unit) {
                MessageSystem::Publish(TableFillRequestMessage{_tableId});
                if (_itemInformationDisplayer) _itemInformationDisplayer->Display(_itemData);
                PlaySe(Se::Ok, 0.7f);
            })
            .AddTo(this);
    }
    if (_removeButton) {
        // Nothing is redrawn here; this handler only sends the request.
        _removeButton->OnClickAsObservable()
            .Subscribe([this](engine::Unit) { MessageSystem::Publish(TableRemoveRequestMessage{_tableId}); })
            .AddTo(this);
    }
    MessageSystem::Receive<SalesMessage>()
        .Where([this](const SalesMessage&) {
            // The zero check skips the lookup when no table is selected. CustomerSpawner attempts
            // its sale before publishing, so the save read here already reflects it, and a sale
            // that empties the displayed table closes the panel.
            return _tableId != 0 && SaveData::Save::StoreTables().GetItem(_tableId).first <= 0;
        })
        .Subscribe([this](const SalesMessage&) { MessageSystem::Publish(TableItemDeselectMessage{_tableId}); })
        .AddTo(this);
    // Comes after the subscriptions, which last until the object is destroyed and not merely while
    // it is active. That is how a select message can still wake the hidden panel.
    gameObject()->SetActive(false);
}

// Publishes instead of calling Hide, so other listeners learn of the deselection too.
void TableItemInformationWindow::Deselect() {
    MessageSystem::Publish(TableItemDeselectMessage{_tableId});
    PlaySe(Se::Cancel, 0.4f);
}

void TableItemInformationWindow::Show() {
    // Read before activation, as afterwards it would always be true and the slide would never
    // play.
    const bool wasShown = gameObject()->activeSelf();
    gameObject()->SetActive(true);
    if (!_canvasGroup) return;
    engine::Transform* group = _canvasGroup->transform();
    engine::DOFade(_canvasGroup.get(), 1, ShowDuration).SetLink(gameObject());
    // Another table while shown only switches the item; the panel stays where it is.
    if (wasShown) return;
    const float home = _homeY;
    // The start is worked out from the resting height and not from the current position, so an
    // interrupted slide does not shift the panel. With a home of 100 and a rise of 40 it would
    // start at 60 and end at 100.
    group->SetLocalPosition({group->localPosition().x, home - ShowRise, group->localPosition().z});
    engine::DOLocalMoveY(group, home, ShowDuration).SetEase(engine::Ease::OutQuad).SetLink(gameObject());
}

void TableItemInformationWindow::Hide() {
    // Alpha returns to zero so that the next Show fades in from nothing.
    if (_canvasGroup) _canvasGroup->SetAlpha(0);
    _tableId = 0;
    _itemData = MasterData::ItemData::Empty();
    gameObject()->SetActive(false);
}

} // namespace Korvane::Scripts::Scenes::Store
