/*
 * Keeps the members' fixed parameters and their changing hit points in two maps that share the
 * member number as key. The constructor fills both, and later changes touch only the hit points.
 */
#include "collecting/battle/PartyStatus.h"

#include <string>

#include "engine/core/KeyNotFoundException.h"

namespace Korvane::Scripts::Scenes::Dungeon {

PartyStatus::PartyStatus(const std::vector<int>& soldierIds) {
    for (size_t i = 0; i < soldierIds.size(); ++i) {
        // Numbers follow position, not soldier id, so the same soldier listed twice becomes two
        // members.
        const int memberNo = static_cast<int>(i) + 1;
        BattlePartyMemberParameter parameter(memberNo, soldierIds[i]);
        // The hit points are read before the parameter is moved into its map on the next line.
        _hitPoints[memberNo] = HitPoint(parameter.Hp());
        _parameters.emplace(memberNo, std::move(parameter));
    }
}

std::vector<BattlePartyMemberParameter> PartyStatus::GetParameters() const {
    std::vector<BattlePartyMemberParameter> out;
    out.reserve(_parameters.size());
    for (const auto& [memberNo, parameter] : _parameters) out.push_back(parameter);
    return out;
}

HitPoint PartyStatus::GetHitPoint(int memberNo) const {
    const auto it = _hitPoints.find(memberNo);
    if (it == _hitPoints.end()) throw engine::KeyNotFoundException("the party has no member " + std::to_string(memberNo));
    return it->second;
}

// Overwrites or adds an entry without consulting the parameters, which alone determine Count.
void PartyStatus::SetHitPoint(int memberNo, HitPoint hp) { _hitPoints[memberNo] = hp; }

} // namespace Korvane::Scripts::Scenes::Dungeon
