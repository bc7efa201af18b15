/*
 * Puts the wall picture for the interior's number on the renderer, if one is set.
 */
#include "store/interiors/StoreWallPaper.h"

namespace Korvane::Scripts::Scenes::Store {

void StoreWallPaper::Change(const MasterData::InteriorData& interior) {
    if (_spriteRenderer) _spriteRenderer->SetSprite(Raw("store_wall_{0}", interior.No()));
}

} // namespace Korvane::Scripts::Scenes::Store
