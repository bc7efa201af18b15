/*
 * Gathers the sales tables among its children on waking and shows those whose id is within the
 * amount the saved table level buys. Each TableUpgradeMessage runs the same count again, which
 * also picks the furniture sprite. Position lookups read the gathered list, so they find no table
 * before waking.
 */
#include "store/ItemTableManager.h"

#include <algorithm>
#include <string>

#include "data/master/MD.h"
#include "data/rules/TableLevel.h"
#include "data/save/Save.h"
#include "foundation/MessageSystem.h"
#include "foundation/SpriteManager.h"
#include "store/TableUpgradeMessage.h"

namespace Korvane::Scripts::Scenes::Store {

// The table list is left out of the copy, as it refers to the source's children; Awake gathers
// this object's own.
ItemTableManager::ItemTableManager(const ItemTableManager& other)
    : CustomMonoBehaviour(other), _tableSpriteRenderer(other._tableSpriteRenderer) {}

void ItemTableManager::Awake() {
    _itemTables.clear();
    for (ItemTable* table : gameObject()->GetComponentsInChildren<ItemTable>(true)) _itemTables.emplace_back(table);
    UpdateTableNumber();
    Main::MessageSystem::Receive<TableUpgradeMessage>()
        .Subscribe([this](const TableUpgradeMessage&) { UpdateTableNumber(); })
        .AddTo(this);
}

void ItemTableManager::UpdateTableNumber() {
    // A transferred save may hold a level the table has no row for: read the nearest one.
    const int level = std::clamp(SaveData::Save::Store().GetTableLevel().IntValue(), Common::TableLevel::MinValue,
                                 Common::TableLevel::MaxValue);
    const int n = MasterData::MD::TableUpgrade().GetAmount(Common::TableLevel(level));
    for (const auto& table : _itemTables) {
        // With n = 3, tables 1 to 3 are active and table 4 is not.
        if (table) table->gameObject()->SetActive(table->TableId() <= n);
    }
    // The amount, not the level, names the sprite: 3 tables take store_table_3.
    if (_tableSpriteRenderer)
        _tableSpriteRenderer->SetSprite(Utility::SpriteManager::GetAtlasSprite("store_table_" + std::to_string(n)));
}

engine::Vector3 ItemTableManager::GetTablePoint(int tableId) const {
    if (tableId <= 0) {
        const float y = _itemTables.empty() || !_itemTables.front() ? 0.0f
                                                                     : _itemTables.front()->transform()->position().y;
        return {0, y, 0};
    }
    for (const auto& table : _itemTables) {
        if (table && table->TableId() == tableId) return table->transform()->position();
    }
    // An id that no gathered table has gives the origin.
    return {0, 0, 0};
}

} // namespace Korvane::Scripts::Scenes::Store
