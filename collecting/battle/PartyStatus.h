#pragma once

#include <map>
#include <vector>

#include "collecting/battle/BattlePartyMemberParameter.h"
#include "collecting/battle/HitPoint.h"

namespace Korvane::Scripts::Scenes::Dungeon {

// The party between the battles of a quest: each member's values and current hit points.
class PartyStatus {
public:
    PartyStatus() = default;
    // The soldier at position i becomes member i + 1 with full hit points.
    explicit PartyStatus(const std::vector<int>& soldierIds);

    // In member-number order.
    std::vector<BattlePartyMemberParameter> GetParameters() const;
    // Throws engine::KeyNotFoundException for a member the party lacks.
    HitPoint GetHitPoint(int memberNo) const;
    void SetHitPoint(int memberNo, HitPoint hp);
    int Count() const { return static_cast<int>(_parameters.size()); }

private:
    std::map<int, BattlePartyMemberParameter> _parameters;
    std::map<int, HitPoint> _hitPoints;
};

} // namespace Korvane::Scripts::Scenes::Dungeon
