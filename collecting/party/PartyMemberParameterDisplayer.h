#pragma once

#include "collecting/CollectingPartyMemberData.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::Collecting::PartySelect {

// A soldier's name, hire cost, level-up price, HP, attack and level; a template may leave out the
// cost, price and level labels.
class PartyMemberParameterDisplayer : public CustomMonoBehaviour {
public:
    struct Parts {
        engine::Label* name = nullptr;
        engine::Label* cost = nullptr;
        engine::Label* levelUpCost = nullptr;
        engine::Label* hp = nullptr;
        engine::Label* attack = nullptr;
        engine::Label* level = nullptr;
    };

    void SetParts(const Parts& parts);
    void Display(const CollectingPartyMemberData& data);

private:
    engine::Ref<engine::Label> _nameLabel;
    engine::Ref<engine::Label> _costLabel;
    engine::Ref<engine::Label> _levelUpCostLabel;
    engine::Ref<engine::Label> _hpLabel;
    engine::Ref<engine::Label> _attackLabel;
    engine::Ref<engine::Label> _levelLabel;
};

} // namespace Korvane::Scripts::Scenes::Collecting::PartySelect
