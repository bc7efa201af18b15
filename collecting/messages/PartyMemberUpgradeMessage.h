/*
 * Carries one member's data by value, so a later change to the object passed to Create does not
 * reach the message.
 */
#pragma once

#include "collecting/CollectingPartyMemberData.h"

namespace Korvane::Scripts::Scenes::Collecting::Messages {

struct PartyMemberUpgradeMessage {
    CollectingPartyMemberData Data;
    static PartyMemberUpgradeMessage Create(const CollectingPartyMemberData& data) { return PartyMemberUpgradeMessage{data}; }
};

} // namespace Korvane::Scripts::Scenes::Collecting::Messages
