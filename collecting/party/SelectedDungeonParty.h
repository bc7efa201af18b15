#pragma once

#include <vector>

#include "collecting/CollectingPartyMemberData.h"
#include "data/rules/Money.h"
#include "engine/rx/Subject.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::Collecting::PartySelect {

// The party being hired for one dungeon, in the order the members were added; one soldier may
// come several times. The first member is free.
class SelectedDungeonParty : public CustomMonoBehaviour {
public:
    SelectedDungeonParty() = default;
    SelectedDungeonParty(const SelectedDungeonParty& other)
        : CustomMonoBehaviour(other), _memberMaxCount(other._memberMaxCount), _members(other._members) {}

    engine::Observable<engine::Unit> OnUpdated() const { return _onUpdated.AsObservable(); }

    bool CanAddMember() const { return static_cast<int>(_members.size()) < _memberMaxCount; }
    bool Contains(int id) const;
    // Ignored while the party is full.
    void AddMember(const CollectingPartyMemberData& data);
    // Takes out the last member of that soldier; ignored when there is none.
    void RemoveMember(const CollectingPartyMemberData& data);
    void UpdateMember(const CollectingPartyMemberData& data);
    void RemoveAllMembers();
    // Every member's hire cost but the first one's.
    Common::Money GetCost() const;
    const std::vector<CollectingPartyMemberData>& GetMembers() const { return _members; }
    int GetMemberMaxCount() const { return _memberMaxCount; }

protected:
    void Awake() override;

private:
    engine::Subject<engine::Unit> _onUpdated;
    int _memberMaxCount = 9;
    std::vector<CollectingPartyMemberData> _members;
};

} // namespace Korvane::Scripts::Scenes::Collecting::PartySelect
