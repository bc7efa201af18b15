#pragma once

#include "data/master/ItemData.h"
#include "data/rules/ItemInformationDisplayer.h"
#include "engine/core/Object.h"
#include "foundation/CustomMonoBehaviour.h"
#include "town/making/MakingInformationDisplayer.h"

namespace Korvane::Scripts::Scenes::Store {

// The panel of the selected product in the making list, with what one unit needs. It hides when
// the slot of its product is set up for another.
class MakingItemInformationWindow : public CustomMonoBehaviour {
public:
    MakingItemInformationWindow() = default;
    MakingItemInformationWindow(const MakingItemInformationWindow&) = default;

    void SetParts(Common::ItemInformationDisplayer* itemInformationDisplayer,
                  Common::MakingInformationDisplayer* makingInformationDisplayer);
    const MasterData::ItemData& itemData() const { return _itemData; }

protected:
    void Awake() override;

private:
    engine::Ref<Common::ItemInformationDisplayer> _itemInformationDisplayer;
    engine::Ref<Common::MakingInformationDisplayer> _makingInformationDisplayer;
    MasterData::ItemData _itemData = MasterData::ItemData::Empty();
};

} // namespace Korvane::Scripts::Scenes::Store
