/*
 * A bare signal for the release; the press has its own type.
 */
#pragma once

namespace Korvane::Scripts::Scenes::Collecting::Messages {

struct GuardReleaseMessage {
    static GuardReleaseMessage Create() { return GuardReleaseMessage{}; }
};

} // namespace Korvane::Scripts::Scenes::Collecting::Messages
