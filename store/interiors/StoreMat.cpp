/*
 * Redraws the two mat layers from one interior number; a layer whose renderer is not set is
 * skipped.
 */
#include "store/interiors/StoreMat.h"

namespace Korvane::Scripts::Scenes::Store {

void StoreMat::Change(const MasterData::InteriorData& interior) {
    if (_spriteRendererTop) _spriteRendererTop->SetSprite(Raw("store_mat_{0}_top", interior.No()));
    if (_spriteRendererBottom) _spriteRendererBottom->SetSprite(Raw("store_mat_{0}_bottom", interior.No()));
}

} // namespace Korvane::Scripts::Scenes::Store
