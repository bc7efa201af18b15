/*
 * Does not carry the new mode; a receiver must look it up elsewhere.
 */
#pragma once

namespace Korvane::Scripts::Scenes::Collecting::Messages {

struct ChallengeModeChangedMessage {
    static ChallengeModeChangedMessage Create() { return ChallengeModeChangedMessage{}; }
};

} // namespace Korvane::Scripts::Scenes::Collecting::Messages
