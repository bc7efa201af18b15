/*
 * Chooses who speaks in the result window and what they say. Setup first picks a soldier id, then
 * uses it to look up both the animated character and the line. An id that the soldier master does
 * not know hides the character and blanks the message.
 */
#include "collecting/result/CollectingResultSoldier.h"

#include <climits>
#include <vector>

#include "data/master/MD.h"
#include "foundation/ListExtensions.h"

namespace Korvane::Scripts::Scenes::_02_Collecting::Result {

using Condition = Dungeon::SoldierMessageConditions::Condition;

int CollectingResultSoldier::SelectSoldierId(const Dungeon::PartyStatus& partyStatus,
                                             const Dungeon::SoldierMessageConditions& conditions,
                                             int lastAttackedSoldierId) {
    // The last attacker's id is returned as it is, without checking that it belongs to the party.
    if (conditions.IsMatch(Condition::QuestSuccess)) return lastAttackedSoldierId;
    std::vector<int> ids;
    for (const auto& parameter : partyStatus.GetParameters()) ids.push_back(parameter.SoldierId());
    // An empty party gives 0 and avoids a random draw from an empty list.
    if (ids.empty()) return 0;
    return ListExtensions::GetRandomly(ids);
}

std::string CollectingResultSoldier::SelectMessage(int soldierId, const Dungeon::SoldierMessageConditions& conditions) {
    std::vector<const MasterData::SoldierMessageData*> candidates;
    // The lowest int, so the first matching row is taken even if its priority is negative.
    int top = INT_MIN;
    for (const auto& row : MasterData::MD::SoldierMessage().GetAllData()) {
        if (row.SoldierId() != soldierId) continue;
        bool all = true;
        for (Condition c : row.MessageConditions()) all = all && conditions.IsMatch(c);
        if (!all) continue;
        // A higher priority throws away what was gathered so far, while an equal one joins it.
        // Matching rows of priority 1, 3, 2 and 3 leave the two rows of 3, found in one pass
        // without sorting.
        if (row.Priority() > top) {
            top = row.Priority();
            candidates.clear();
        }
        if (row.Priority() == top) candidates.push_back(&row);
    }
    if (candidates.empty()) return "";
    return ListExtensions::GetRandomly(candidates)->Message().Get();
}

void CollectingResultSoldier::Setup(const Dungeon::PartyStatus& partyStatus,
                                    const Dungeon::SoldierMessageConditions& conditions, int lastAttackedSoldierId) {
    _soldierId = SelectSoldierId(partyStatus, conditions, lastAttackedSoldierId);
    // Must be tested before GetData below, which is called only for a known id.
    const bool known = MasterData::MD::Soldier().ContainsData(_soldierId);
    if (_imageCharacter) {
        _imageCharacter->gameObject()->SetActive(known);
        if (known)
            _imageCharacter->InitializePlayIfNeeded(MasterData::MD::Soldier().GetData(_soldierId).CharacterId(),
                                                    Common::CharacterAnimatorState::WalkDown);
    }
    if (_message) _message->SetText(known ? SelectMessage(_soldierId, conditions) : "");
}

} // namespace Korvane::Scripts::Scenes::_02_Collecting::Result
