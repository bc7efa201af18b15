#pragma once

#include <vector>

#include "data/master/InteriorData.h"
#include "data/master/types/InteriorCategory.h"
#include "engine/core/Object.h"
#include "foundation/CustomMonoBehaviour.h"
#include "store/interiors/InteriorListCell.h"
#include "store/windows/ScrollerController.h"

namespace Korvane::Scripts::Scenes::Store {

// The interiors of one category as a scrolling list, one per row. The interior window shows its
// fixed buttons instead; this list is kept for a window that scrolls.
class InteriorList : public CustomMonoBehaviour {
public:
    InteriorList() = default;
    InteriorList(const InteriorList&) = default;

    void SetCategory(MasterData::Types::InteriorCategory category);
    void Reload();

    void SetParts(ScrollerController* scroller, InteriorListCell* cellPrefab) {
        _scroller = scroller;
        _cellPrefab = cellPrefab;
    }
    const std::vector<const MasterData::InteriorData*>& Interiors() const { return _interiors; }

protected:
    void Awake() override;

private:
    engine::Ref<ScrollerController> _scroller;
    engine::Ref<InteriorListCell> _cellPrefab;
    std::vector<const MasterData::InteriorData*> _interiors;
    MasterData::Types::InteriorCategory _category = MasterData::Types::InteriorCategory::WallPaper;
};

} // namespace Korvane::Scripts::Scenes::Store
