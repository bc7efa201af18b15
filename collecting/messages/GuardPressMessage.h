/*
 * A bare signal for the press; the release has its own type.
 */
#pragma once

namespace Korvane::Scripts::Scenes::Collecting::Messages {

struct GuardPressMessage {
    static GuardPressMessage Create() { return GuardPressMessage{}; }
};

} // namespace Korvane::Scripts::Scenes::Collecting::Messages
