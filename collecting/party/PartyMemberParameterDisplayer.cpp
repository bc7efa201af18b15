/*
 * Writes one soldier's values into whichever labels were supplied. It keeps no copy of the data,
 * so a new level or price shows only after the next Display call.
 */
#include "collecting/party/PartyMemberParameterDisplayer.h"

#include <string>

namespace Korvane::Scripts::Scenes::Collecting::PartySelect {

void PartyMemberParameterDisplayer::SetParts(const Parts& parts) {
    _nameLabel = parts.name;
    _costLabel = parts.cost;
    _levelUpCostLabel = parts.levelUpCost;
    _hpLabel = parts.hp;
    _attackLabel = parts.attack;
    _levelLabel = parts.level;
}

// Each label is checked on its own, so a missing one does not stop the rest.
void PartyMemberParameterDisplayer::Display(const CollectingPartyMemberData& data) {
    if (_nameLabel) _nameLabel->SetText(data.Name);
    if (_costLabel) _costLabel->SetText(data.Cost.ToString());
    if (_levelUpCostLabel) _levelUpCostLabel->SetText(data.LevelUpCost.ToString());
    if (_hpLabel) _hpLabel->SetText(std::to_string(data.Hp()));
    if (_attackLabel) _attackLabel->SetText(std::to_string(data.AttackPower()));
    if (_levelLabel) _levelLabel->SetText("Lv." + std::to_string(data.Level));
}

} // namespace Korvane::Scripts::Scenes::Collecting::PartySelect
