/*
 * Holds the framed item as a plain pointer, set and cleared by the message subscriptions made in
 * Awake, and draws it through a displayer supplied from the template.
 */
#pragma once

#include "data/master/ItemData.h"
#include "data/rules/ItemInformationDisplayer.h"
#include "engine/core/Object.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::Store {

// The selling-item window's panel of the framed item; hidden while nothing is framed.
class SellingItemInformationWindow : public CustomMonoBehaviour {
public:
    SellingItemInformationWindow() = default;
    // The copy takes over the displayer only and starts with no item framed.
    SellingItemInformationWindow(const SellingItemInformationWindow& other)
        : CustomMonoBehaviour(other), _itemInformationDisplayer(other._itemInformationDisplayer) {}

    // Template data.
    void SetDisplayer(Common::ItemInformationDisplayer* displayer) { _itemInformationDisplayer = displayer; }
    const MasterData::ItemData* itemData() const { return _itemData; }

protected:
    void Awake() override;

private:
    engine::Ref<Common::ItemInformationDisplayer> _itemInformationDisplayer;
    // Not owned: it points at the item the select message carried, which must outlive its time on
    // display.
    const MasterData::ItemData* _itemData = nullptr;
};

} // namespace Korvane::Scripts::Scenes::Store
