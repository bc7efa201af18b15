/*
 * Asks for one dungeon to be deselected; receivers compare the id and ignore others.
 */
#pragma once

namespace Korvane::Scripts::Scenes::Collecting::Messages {

struct DungeonButtonDeselectMessage {
    int DungeonId = 0;
    static DungeonButtonDeselectMessage Create(int dungeonId) { return DungeonButtonDeselectMessage{dungeonId}; }
};

} // namespace Korvane::Scripts::Scenes::Collecting::Messages
