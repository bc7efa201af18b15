/*
 * Feeds the scrolling list from the master rows of the chosen category. Awake hands the scroller
 * callbacks that read _interiors whenever they are called, so SetCategory and Reload only replace
 * the vector and ask the scroller to reload.
 */
#include "store/interiors/InteriorList.h"

#include "data/master/MD.h"
#include "engine/ui/RectTransform.h"

namespace Korvane::Scripts::Scenes::Store {

void InteriorList::Awake() {
    if (!_scroller || !_cellPrefab) return;
    _cellPrefab->gameObject()->SetActive(false);
    // Rows share the prefab's height, read once here; it is 0 without a RectTransform.
    const auto* rt = _cellPrefab->GetComponent<engine::RectTransform>();
    const float height = rt ? rt->sizeDelta().y : 0;
    _scroller->Initialize([this] { return static_cast<int>(_interiors.size()); }, [height](int) { return height; },
                          [this](engine::ListCellView* cell, int index) {
                              if (index >= 0 && index < static_cast<int>(_interiors.size()))
                                  static_cast<InteriorListCell*>(cell)->Setup(*_interiors[static_cast<size_t>(index)]);
                          },
                          _cellPrefab.get());
}

void InteriorList::SetCategory(MasterData::Types::InteriorCategory category) {
    _category = category;
    Reload();
}

void InteriorList::Reload() {
    _interiors = MasterData::MD::Interior().GetDataWithCategory(_category);
    if (!_scroller) return;
    _scroller->Reload();
    // A new category does not inherit the offset scrolled to in the old one.
    _scroller->SetNormalizedScrollPosition(0);
}

} // namespace Korvane::Scripts::Scenes::Store
