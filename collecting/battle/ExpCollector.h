/*
 * Keeps a running count fed by the collector's event; the collector has to be set before Start,
 * which subscribes once.
 */
#pragma once

#include "collecting/battle/ItemCollector.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::Dungeon {

// Counts the items its collector gathers.
class ExpCollector : public CustomMonoBehaviour {
public:
    ExpCollector() = default;
    // A copy takes the collector reference but starts again from 0.
    ExpCollector(const ExpCollector& other) : CustomMonoBehaviour(other), _itemCollector(other._itemCollector) {}

    void SetItemCollector(ItemCollector* collector) { _itemCollector = collector; }
    int GetExp() const { return _exp; }

protected:
    void Start() override;

private:
    engine::Ref<ItemCollector> _itemCollector;
    int _exp = 0;
};

} // namespace Korvane::Scripts::Scenes::Dungeon
