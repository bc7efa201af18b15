/*
 * Names no boss: the message has no fields to read.
 */
#pragma once

namespace Korvane::Scripts::Scenes::Collecting::Messages {

struct BossDefeatedMessage {
    static BossDefeatedMessage Create() { return BossDefeatedMessage{}; }
};

} // namespace Korvane::Scripts::Scenes::Collecting::Messages
