#pragma once

#include <vector>

#include "data/master/RecipeData.h"
#include "data/rules/ItemInformationDisplayer.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::Common {

// What a making job of some amount needs: each material with need / stock (short ones in the
// no-stock colour), and the total time.
class MakingInformationDisplayer : public CustomMonoBehaviour {
public:
    MakingInformationDisplayer() = default;
    MakingInformationDisplayer(const MakingInformationDisplayer&) = default;

    void Display(const MasterData::RecipeData& recipeData, int makeAmount);

    void SetParts(std::vector<ItemInformationDisplayer*> materials, std::vector<engine::Label*> stockLabels,
                  engine::Label* timeLabel);
    engine::Label* stockLabel(std::size_t i) const { return i < _stockLabels.size() ? _stockLabels[i].get() : nullptr; }
    engine::Label* timeLabel() const { return _timeLabel.get(); }

private:
    std::vector<engine::Ref<ItemInformationDisplayer>> _materials;
    std::vector<engine::Ref<engine::Label>> _stockLabels;
    engine::Ref<engine::Label> _timeLabel;
};

} // namespace Korvane::Scripts::Scenes::Common
