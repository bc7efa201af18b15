#pragma once

#include "data/master/ItemData.h"
#include "data/rules/ItemInformationDisplayer.h"
#include "engine/core/Object.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::Store {

// The panel under the letter item choice that shows the framed item; hidden while none is.
class LetterItemInformationWindow : public CustomMonoBehaviour {
public:
    LetterItemInformationWindow() = default;
    LetterItemInformationWindow(const LetterItemInformationWindow&) = default;

    void SetInformationDisplayer(Common::ItemInformationDisplayer* displayer) { _itemInformationDisplayer = displayer; }
    const MasterData::ItemData& itemData() const { return _itemData; }

protected:
    void Awake() override;

private:
    engine::Ref<Common::ItemInformationDisplayer> _itemInformationDisplayer;
    MasterData::ItemData _itemData = MasterData::ItemData::Empty();
};

} // namespace Korvane::Scripts::Scenes::Store
