/*
 * The counterpart for removal: it carries the member's data by value, not a position in the party.
 */
#pragma once

#include "collecting/CollectingPartyMemberData.h"

namespace Korvane::Scripts::Scenes::Collecting::Messages {

struct PartyMemberRemoveMessage {
    CollectingPartyMemberData Data;
    static PartyMemberRemoveMessage Create(const CollectingPartyMemberData& data) { return PartyMemberRemoveMessage{data}; }
};

} // namespace Korvane::Scripts::Scenes::Collecting::Messages
