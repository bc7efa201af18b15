/*
 * Carries one party member by value, so the message holds its own copy of what the sender passed.
 */
#pragma once

#include "collecting/CollectingPartyMemberData.h"

namespace Korvane::Scripts::Scenes::Collecting::Messages {

struct PartyMemberAddMessage {
    CollectingPartyMemberData Data;
    static PartyMemberAddMessage Create(const CollectingPartyMemberData& data) { return PartyMemberAddMessage{data}; }
};

} // namespace Korvane::Scripts::Scenes::Collecting::Messages
