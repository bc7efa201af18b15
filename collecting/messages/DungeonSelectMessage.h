/*
 * Announces the second, choosing tap, on which map buttons and panel give way.
 */
#pragma once

namespace Korvane::Scripts::Scenes::Collecting::Messages {

struct DungeonSelectMessage {
    int DungeonId = 0;
    static DungeonSelectMessage Create(int dungeonId) { return DungeonSelectMessage{dungeonId}; }
};

} // namespace Korvane::Scripts::Scenes::Collecting::Messages
