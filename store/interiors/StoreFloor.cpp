/*
 * Shows a floor by its No: 3 picks store_floor_3, if a renderer is set.
 */
#include "store/interiors/StoreFloor.h"

namespace Korvane::Scripts::Scenes::Store {

void StoreFloor::Change(const MasterData::InteriorData& interior) {
    if (_spriteRenderer) _spriteRenderer->SetSprite(Raw("store_floor_{0}", interior.No()));
}

} // namespace Korvane::Scripts::Scenes::Store
