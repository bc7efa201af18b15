#pragma once

#include <functional>

#include "data/master/ItemData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/rx/Observable.h"
#include "engine/rx/ReactiveProperty.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/ui/CustomButton.h"
#include "store/SellingItem.h"

namespace Korvane::Scripts::Scenes::Store {

// One sales table in the store: shows what its row of the tables record holds, and puts, changes
// and takes back items through the store's rules. Tapping works from the first tutorial on.
class ItemTable : public CustomMonoBehaviour {
public:
    using SelectWindowOpener = std::function<void(ItemTable&)>;

    ItemTable() = default;
    ItemTable(const ItemTable& other);

    // Scene data, set before the object is first activated.
    void SetTableId(int tableId) { _tableId = tableId; }
    void SetButton(UI::CustomButton* button) { _button = button; }
    void SetSelectedFrame(engine::GameObject* frame) { _selectedFrame = frame; }
    // How the item picker is opened for this table; it answers through PutItem.
    void SetSelectWindowOpener(SelectWindowOpener opener) { _openSelectWindow = std::move(opener); }

    int TableId() const { return _tableId; }
    engine::Observable<SellingItem> SellingItemAsObservable() const { return _sellingItemAsObservable.AsObservable(); }
    const SellingItem& CurrentSellingItem() const { return _sellingItemAsObservable.Value(); }
    bool IsSelected() const;

    void OnClicked();
    void OpenSelectWindow();
    void SelectTable();
    void DeselectTable();
    // As many units as the table and the storage allow.
    void PutItem(const MasterData::ItemData& itemData);
    void PutItem(const MasterData::ItemData& itemData, int amount);
    void AddItem();
    void SubtractItem();
    void UpdateStatus();
    void RemoveItem();
    void SetItem(const MasterData::ItemData& itemData, int amount);

protected:
    void Awake() override;

private:
    void SetFrameShown(bool shown);

    int _tableId = 0;
    engine::Ref<UI::CustomButton> _button;
    engine::Ref<engine::GameObject> _selectedFrame;
    engine::ReactiveProperty<SellingItem> _sellingItemAsObservable;
    SelectWindowOpener _openSelectWindow;
};

} // namespace Korvane::Scripts::Scenes::Store
