/*
 * Adds 1 per collected item, whatever the item; without a collector the count stays 0.
 */
#include "collecting/battle/ExpCollector.h"

namespace Korvane::Scripts::Scenes::Dungeon {

void ExpCollector::Start() {
    if (!_itemCollector) return;
    _itemCollector->OnCollectItem().Subscribe([this](const MasterData::ItemData*) { ++_exp; }).AddTo(this);
}

} // namespace Korvane::Scripts::Scenes::Dungeon
