/*
 * Bundles the dungeon, the party and its cost once the members are settled. The party is moved
 * into the message, which then owns the list, while the dungeon is borrowed and must outlive the
 * message.
 */
#pragma once

#include <utility>
#include <vector>

#include "collecting/CollectingPartyMemberData.h"
#include "data/master/DungeonData.h"
#include "data/rules/Money.h"

namespace Korvane::Scripts::Scenes::Collecting::Messages {

struct PartyMemberDecidedMessage {
    const MasterData::DungeonData* DungeonData = nullptr;
    // Party order.
    std::vector<CollectingPartyMemberData> PartyMembers;
    Common::Money Cost;
    static PartyMemberDecidedMessage Create(const MasterData::DungeonData* dungeonData, std::vector<CollectingPartyMemberData> partyMembers, Common::Money cost) { return PartyMemberDecidedMessage{dungeonData, std::move(partyMembers), cost}; }
};

} // namespace Korvane::Scripts::Scenes::Collecting::Messages
