/*
 * Keeps the hired members in a list and signals each change to whoever subscribed to OnUpdated.
 * Calls that change nothing, such as adding to a full party or removing an absent soldier, send no
 * signal. The one exception is clearing, which signals even when the party was already empty.
 */
#include "collecting/party/SelectedDungeonParty.h"

#include <algorithm>

#include "collecting/PartyMemberMax.h"

namespace Korvane::Scripts::Scenes::Collecting::PartySelect {

void SelectedDungeonParty::Awake() { _memberMaxCount = PartyMemberMax::Get(); }

bool SelectedDungeonParty::Contains(int id) const {
    return std::any_of(_members.begin(), _members.end(), [id](const auto& m) { return m.Id == id; });
}

void SelectedDungeonParty::AddMember(const CollectingPartyMemberData& data) {
    if (!CanAddMember()) return;
    _members.push_back(data);
    _onUpdated.OnNext(engine::Unit{});
}

void SelectedDungeonParty::RemoveMember(const CollectingPartyMemberData& data) {
    for (auto it = _members.rbegin(); it != _members.rend(); ++it) {
        if (it->Id != data.Id) continue;
        // A reverse iterator's base() points one past its element, so stepping on first gives the
        // forward iterator of this very member.
        _members.erase(std::next(it).base());
        _onUpdated.OnNext(engine::Unit{});
        return;
    }
}

void SelectedDungeonParty::UpdateMember(const CollectingPartyMemberData& data) {
    for (auto& member : _members) {
        if (member.Id != data.Id) continue;
        member = data;
        _onUpdated.OnNext(engine::Unit{});
        return;
    }
}

void SelectedDungeonParty::RemoveAllMembers() {
    _members.clear();
    _onUpdated.OnNext(engine::Unit{});
}

Common::Money SelectedDungeonParty::GetCost() const {
    Common::Money cost;
    // Starts at 1 to skip the free first member: costs of 100, 200 and 300 give 500.
    for (std::size_t i = 1; i < _members.size(); ++i) cost = cost + _members[i].Cost;
    return cost;
}

} // namespace Korvane::Scripts::Scenes::Collecting::PartySelect
