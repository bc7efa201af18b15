/*
 * Runs one sales table of the store: taps, selection and the moving of units between the table and
 * storage. Taps and requests change the save record or publish a message, and the display follows
 * from what comes back: record changes update the shown item, and selection messages update the
 * frame. Messages reach all tables, so each handler compares the table id first where it matters.
 * Units move by putting everything back into storage and then taking out the new amount, so a
 * change of one unit and a complete fill share one path.
 */
#include "store/ItemTable.h"

#include <algorithm>

#include "foundation/platform/PlatformUtility.h"
#include "data/master/MD.h"
#include "data/master/types/AchievementCategory.h"
#include "data/rules/SaveUtility.h"
#include "data/save/Save.h"
#include "foundation/MessageSystem.h"
#include "foundation/audio/MarquetAudioManager.h"
#include "menu/achievements/AchievementClearNotifier.h"
#include "store/SellingItemSelectWindowOpenMessage.h"
#include "store/SellingTables.h"
#include "store/StoreSaveUtility.h"
#include "store/StoreTableDisplayMax.h"
#include "store/TableFillRequestMessage.h"
#include "store/TableItemDeselectMessage.h"
#include "store/TableItemSelectMessage.h"
#include "store/TableMinusRequestMessage.h"
#include "store/TablePlusRequestMessage.h"
#include "store/TableRemoveRequestMessage.h"
#include "story/TutorialPlayer.h"

namespace Korvane::Scripts::Scenes::Store {

namespace {

using Main::MessageSystem;
using SaveData::Save;

// Serves both as the storage cap in PutItem and as the amount that asks for as much as possible.
constexpr int StorageMax = 999;

} // namespace

// The handlers made in Awake capture this, so a copy needs its own Awake before it reacts to taps
// or messages.
ItemTable::ItemTable(const ItemTable& other)
    : CustomMonoBehaviour(other),
      _tableId(other._tableId),
      _button(other._button),
      _selectedFrame(other._selectedFrame),
      _sellingItemAsObservable(other._sellingItemAsObservable),
      _openSelectWindow(other._openSelectWindow) {}

void ItemTable::Awake() {
    SetFrameShown(false);
    if (_button) _button->OnPointerDownAsObservable().Subscribe([this](engine::Unit) { OnClicked(); }).AddTo(this);

    MessageSystem::Receive<TableItemSelectMessage>()
        .Subscribe([this](const TableItemSelectMessage& m) {
            // A selection elsewhere hides this frame, which keeps at most one table selected.
            if (m.TableId != _tableId) {
                SetFrameShown(false);
                return;
            }
            SetFrameShown(true);
            if (auto* audio = Common::Audio::MarquetAudioManager::Instance())
                audio->PlaySe(Common::Audio::Se::Select, 0.7f);
        })
        .AddTo(this);
    MessageSystem::Receive<TableItemDeselectMessage>()
        .Where([this](const TableItemDeselectMessage& m) { return m.TableId == _tableId; })
        .Subscribe([this](const TableItemDeselectMessage&) { SetFrameShown(false); })
        .AddTo(this);
    // Every table answers, selected or not, so no frame stays lit behind the window.
    MessageSystem::Receive<SellingItemSelectWindowOpenMessage>()
        .Subscribe([this](const SellingItemSelectWindowOpenMessage&) { DeselectTable(); })
        .AddTo(this);

    // Tested when a request arrives, not when subscribing, so an empty table ignores plus, minus
    // and fill. The fill handler depends on this, as it dereferences the item.
    const auto mine = [this](int tableId) { return tableId == _tableId && !CurrentSellingItem().IsEmpty(); };
    MessageSystem::Receive<TablePlusRequestMessage>()
        .Where([mine](const TablePlusRequestMessage& m) { return mine(m.TableId); })
        .Subscribe([this](const TablePlusRequestMessage&) { AddItem(); })
        .AddTo(this);
    MessageSystem::Receive<TableMinusRequestMessage>()
        .Where([mine](const TableMinusRequestMessage& m) { return mine(m.TableId); })
        .Subscribe([this](const TableMinusRequestMessage&) { SubtractItem(); })
        .AddTo(this);
    MessageSystem::Receive<TableFillRequestMessage>()
        .Where([mine](const TableFillRequestMessage& m) { return mine(m.TableId); })
        .Subscribe([this](const TableFillRequestMessage&) { PutItem(*CurrentSellingItem().ItemData); })
        .AddTo(this);
    MessageSystem::Receive<TableRemoveRequestMessage>()
        .Where([this](const TableRemoveRequestMessage& m) { return m.TableId == _tableId; })
        .Subscribe([this](const TableRemoveRequestMessage&) {
            StoreSaveUtility::RemoveTableItemToStorage(_tableId);
            DeselectTable();
        })
        .AddTo(this);

    auto& tables = Save::StoreTables();
    // Id and amount are separate records and may change one after the other, so either change
    // reads both again.
    tables.ItemIdAsObservable(_tableId).Subscribe([this](int32_t) { UpdateStatus(); }).AddTo(this);
    tables.AmountAsObservable(_tableId).Subscribe([this](int32_t) { UpdateStatus(); }).AddTo(this);
}

// The frame is the selection state; there is no separate flag. A table without a frame never
// counts as selected, so a tap on a filled one selects it again.
bool ItemTable::IsSelected() const { return _selectedFrame && _selectedFrame->activeSelf(); }

void ItemTable::SetFrameShown(bool shown) {
    if (_selectedFrame) _selectedFrame->SetActive(shown);
}

void ItemTable::OnClicked() {
    // Until this tutorial has been played, taps do nothing.
    if (Common::TutorialPlayer::IsNotPlayed(Common::TutorialPlayer::TutorialKind::SelectSellingItem)) return;
    if (CurrentSellingItem().IsEmpty()) {
        OpenSelectWindow();
        return;
    }
    if (!IsSelected()) {
        SelectTable();
        return;
    }
    // A second tap on the selected table: its item goes back and the picker opens on it.
    DeselectTable();
    // Empties the record before the window opens, so the old units are back in storage by the time
    // the player picks.
    StoreSaveUtility::RemoveTableItemToStorage(_tableId);
    OpenSelectWindow();
}

void ItemTable::OpenSelectWindow() {
    if (_openSelectWindow) _openSelectWindow(*this);
}

void ItemTable::SelectTable() {
    // The frame is not touched here: this table's own handler shows it when the message arrives,
    // and the other tables hide theirs.
    MessageSystem::Publish(TableItemSelectMessage{_tableId, CurrentSellingItem().ItemData});
}

void ItemTable::DeselectTable() { MessageSystem::Publish(TableItemDeselectMessage{_tableId}); }

// The limits in the other overload cut this down to what the table and the storage allow.
void ItemTable::PutItem(const MasterData::ItemData& itemData) { PutItem(itemData, StorageMax); }

// Sets the table to at most amount units of the item. itemData must refer to a row of the item
// table, not to the shown value, because the table is emptied on the way and the display changes
// with it.
void ItemTable::PutItem(const MasterData::ItemData& itemData, int amount) {
    auto& items = Save::Items();
    // Both counts are read before the removal, which changes them.
    const int stockBefore = items.GetStock(itemData.Id());
    const int oldUnits = Save::StoreTables().GetItem(_tableId).second;
    StoreSaveUtility::RemoveTableItemToStorage(_tableId);
    // Read after the removal, so the table's own units count as stock. With 10 stored and 5 on the
    // table, asking for 6 finds 15, places 6 if the display limit allows and leaves 9.
    const int n = std::min({amount, StoreTableDisplayMax::Calculate(), items.GetStock(itemData.Id())});
    StoreSaveUtility::SetTableItemFromStorage(_tableId, itemData.Id(), n);
    // Not awaited: the rest of the method goes on without the notice.
    Menu::Achievements::AchievementClearNotifier::NotifyIfNeededAsync(
        MasterData::Types::AchievementCategory::TableCategory)
        .Forget();
    if (Save::Config().GetVibration()) Utility::PlatformUtility::PlatformUtility::Vibrate(Utility::PlatformUtility::PlatformUtility::Vibration::Low);
    // The storage cap dropped what did not fit when the table's units went back: give it back.
    // Widened, as a transferred save may hold any count.
    const long long extra = static_cast<long long>(stockBefore) + oldUnits - StorageMax;
    // Take 990 stored and 20 of the same item on the table, raised to 21. Going back, 1010 is
    // capped at 999 and 11 are lost; taking 21 leaves 978, and adding the 11 gives 989. 989 + 21
    // is again 1010. The minimum keeps the cast within int.
    if (extra > 0) items.AddStock(itemData.Id(), static_cast<int>(std::min<long long>(extra, StorageMax)));
    // Comes after the correction, so the saved stock includes the returned units.
    Main::SaveUtility::SaveIfNeeded(false);
}

void ItemTable::AddItem() {
    const SellingItem current = CurrentSellingItem();
    if (current.IsEmpty()) return;
    // At the display limit, or with nothing more in storage, PutItem cuts this back and the count
    // stays as it was.
    PutItem(*current.ItemData, current.Stock + 1);
}

void ItemTable::SubtractItem() {
    const SellingItem current = CurrentSellingItem();
    if (current.IsEmpty()) return;
    // From 2 units up one is taken off; the last unit clears the table and its selection instead.
    if (current.Stock >= 2) {
        PutItem(*current.ItemData, current.Stock - 1);
        return;
    }
    StoreSaveUtility::RemoveTableItemToStorage(_tableId);
    DeselectTable();
}

void ItemTable::UpdateStatus() {
    const auto [itemId, amount] = Save::StoreTables().GetItem(_tableId);
    // A row the item table lacks shows empty; the shared lookup empties the record's row.
    const MasterData::ItemData* item = itemId > 0 && amount > 0 ? SellingTables::ItemOf(_tableId) : nullptr;
    if (!item) {
        RemoveItem();
        return;
    }
    // The amount is read again, so it is the record as ItemOf left it.
    SetItem(*item, Save::StoreTables().GetItem(_tableId).second);
}

void ItemTable::RemoveItem() { _sellingItemAsObservable.SetValue(SellingItem::Empty()); }

// Keeps a pointer to the row, not a copy, so the row must outlive the shown value.
void ItemTable::SetItem(const MasterData::ItemData& itemData, int amount) {
    _sellingItemAsObservable.SetValue(SellingItem{&itemData, amount});
}

} // namespace Korvane::Scripts::Scenes::Store
