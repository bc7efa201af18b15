#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/CustomMonoBehaviour.h"
#include "engine/core/Math.h"
#include "store/ItemTable.h"

namespace Korvane::Scripts::Scenes::Store {

// The parent of the store's sales tables: shows as many as the table level buys, with the
// furniture picture of that many.
class ItemTableManager : public CustomMonoBehaviour {
public:
    ItemTableManager() = default;
    ItemTableManager(const ItemTableManager& other);

    void SetTableSpriteRenderer(engine::SpriteRenderer* renderer) { _tableSpriteRenderer = renderer; }

    void UpdateTableNumber();
    // Where a table stands; an id of 0 or less (a sale from nowhere in particular) is the middle
    // of the row at the first table's height.
    engine::Vector3 GetTablePoint(int tableId) const;
    float GetTablePointX(int tableId) const { return GetTablePoint(tableId).x; }
    const std::vector<engine::Ref<ItemTable>>& ItemTables() const { return _itemTables; }

protected:
    void Awake() override;

private:
    engine::Ref<engine::SpriteRenderer> _tableSpriteRenderer;
    std::vector<engine::Ref<ItemTable>> _itemTables;
};

} // namespace Korvane::Scripts::Scenes::Store
