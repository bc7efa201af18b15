/*
 * Creates the soldiers of a battle from a party status, gives them their queues and answers who is
 * still alive. SetTemplateParts comes first, then Initialize, and the queries work on the members
 * it made. Hit points go in with the PartyStatus and come back out through CreateCurrentStatus,
 * which builds a new status from the soldiers' present values.
 */
#include "collecting/battle/BattleParty.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "foundation/AddressableManager.h"

namespace Korvane::Scripts::Scenes::Dungeon {

void BattleParty::SetTemplateParts(PartyTargetSelector* targetSelector, std::vector<engine::Transform*> popPoints) {
    _targetSelector = targetSelector;
    _popPoints.assign(popPoints.begin(), popPoints.end());
}

int BattleParty::QueueOffset(const std::vector<bool>& alive) {
    for (size_t i = 0; i < alive.size(); ++i) {
        // Integer division turns indexes 0 to 2 into queue 0, 3 to 5 into 1 and 6 to 8 into 2.
        // With the first four dead and the fifth alive, index 4 gives 4 / 3 = 1.
        if (alive[i]) return static_cast<int>(i) / MemberPerQueue;
    }
    return 3;
}

void BattleParty::Initialize(const PartyStatus& partyStatus, bool isFirstBattle) {
    for (auto& point : _popPoints) {
        if (!point) continue;
        for (const auto& child : point->gameObject()->children()) engine::GameObject::Destroy(child.get());
    }
    _members.clear();
    const auto parameters = partyStatus.GetParameters();
    // Checked before any soldier is created, so the index into _popPoints below stays in range.
    if (parameters.size() > _popPoints.size()) {
        throw std::logic_error("the party has more soldiers than the battle has places");
    }
    for (const auto& parameter : parameters) {
        // The number of members made so far is the index of the next free place.
        engine::Transform* place = _popPoints[_members.size()].get();
        const auto path = "Prefabs/Battler_" + std::to_string(parameter.SoldierId()) + ".prefab";
        const auto* prefab = Utility::AddressableManager::LoadPrefab<BattlePartyMember>(path);
        auto* member = engine::GameObject::Instantiate(*prefab, place, false);
        member->Initialize(parameter, partyStatus.GetHitPoint(parameter.MemberNo), _targetSelector.get());
        member->Appear(isFirstBattle, GetCancellationTokenOnDestroy()).Forget();
        _members.emplace_back(member);
    }
    // The offset depends on the whole party, so it waits until all soldiers exist. Appear delays
    // its attack timer by more than 0.1 s, which leaves time to set the queue numbers that timer
    // reads.
    std::vector<bool> alive;
    for (const auto& member : _members) alive.push_back(!member->IsDead());
    const int offset = QueueOffset(alive);
    for (const auto& member : _members) {
        if (member->IsDead()) continue;
        // With members 1 to 3 dead the offset is 1, and member 5 gets (5 - 1) / 3 - 1 = 0, the
        // front queue.
        member->SetQueueNo((member->GetMemberNo() - 1) / MemberPerQueue - offset);
    }
}

BattlePartyMember* BattleParty::GetFirstAliveMember() const {
    for (const auto& member : _members) {
        if (member && !member->IsDead()) return member.get();
    }
    return nullptr;
}

// Works from member numbers and present hit points, not from the queue numbers given at the start,
// so the answer moves back as queues fall. With 1 to 3 and 5 dead it returns 4 and 6; with nobody
// left it returns an empty list.
std::vector<BattlePartyMember*> BattleParty::GetAliveQueueMembers() const {
    for (int queue = 0; queue < 3; ++queue) {
        std::vector<BattlePartyMember*> living;
        for (const auto& member : _members) {
            if (!member || member->IsDead()) continue;
            if ((member->GetMemberNo() - 1) / MemberPerQueue == queue) living.push_back(member.get());
        }
        if (!living.empty()) return living;
    }
    return {};
}

std::vector<BattlePartyMember*> BattleParty::GetAliveMembers() const {
    std::vector<BattlePartyMember*> living;
    for (const auto& member : _members) {
        if (member && !member->IsDead()) living.push_back(member.get());
    }
    return living;
}

PartyStatus BattleParty::CreateCurrentStatus() const {
    std::vector<int> ids;
    for (const auto& member : _members) ids.push_back(member->GetCharacterId());
    PartyStatus status(ids);
    int memberNo = 1;
    // Hit points are stored by position, so _members must keep the party order, and the dead stay
    // in the list to hold their numbers.
    for (const auto& member : _members) status.SetHitPoint(memberNo++, member->GetHitPoint());
    return status;
}

void BattleParty::DisableDamage() {
    for (const auto& member : _members) {
        if (member) member->DisableDamage();
    }
}

// An empty party counts as dead too.
bool BattleParty::IsAllDead() const { return GetFirstAliveMember() == nullptr; }

engine::Task<> BattleParty::MoveToNext(engine::CancellationToken token) {
    std::vector<engine::Task<>> moves;
    for (const auto& member : _members) {
        // Soldiers who have been deactivated are left out, and WhenAll ends when the last of the
        // others has finished walking.
        if (member && member->gameObject()->activeInHierarchy()) moves.push_back(member->MoveToNext(token));
    }
    co_await engine::WhenAll(std::move(moves));
}

} // namespace Korvane::Scripts::Scenes::Dungeon
