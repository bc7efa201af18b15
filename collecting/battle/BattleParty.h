#pragma once

#include <vector>

#include "collecting/battle/BattlePartyMember.h"
#include "collecting/battle/PartyStatus.h"
#include "collecting/battle/PartyTargetSelector.h"
#include "engine/core/Transform.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::Dungeon {

// The soldiers of one battle in three queues of three; the front queue is the first with a
// living soldier.
class BattleParty : public CustomMonoBehaviour {
public:
    static constexpr int MemberPerQueue = 3;

    BattleParty() = default;
    BattleParty(const BattleParty& other)
        : CustomMonoBehaviour(other), _targetSelector(other._targetSelector), _popPoints(other._popPoints) {}

    void SetTemplateParts(PartyTargetSelector* targetSelector, std::vector<engine::Transform*> popPoints);

    void Initialize(const PartyStatus& partyStatus, bool isFirstBattle);
    BattlePartyMember* GetFirstAliveMember() const;
    std::vector<BattlePartyMember*> GetAliveQueueMembers() const;
    std::vector<BattlePartyMember*> GetAliveMembers() const;
    const std::vector<engine::Ref<BattlePartyMember>>& GetMembers() const { return _members; }
    PartyStatus CreateCurrentStatus() const;
    void DisableDamage();
    bool IsAllDead() const;
    engine::Task<> MoveToNext(engine::CancellationToken token);

    // The queue offset: the first group of three in party order holding a living soldier, 3 when none.
    static int QueueOffset(const std::vector<bool>& alive);

private:
    engine::Ref<PartyTargetSelector> _targetSelector;
    std::vector<engine::Ref<engine::Transform>> _popPoints;
    std::vector<engine::Ref<BattlePartyMember>> _members;
};

} // namespace Korvane::Scripts::Scenes::Dungeon
