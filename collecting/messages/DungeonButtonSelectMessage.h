/*
 * Announces a button's first tap, which opens the panel and unlights the other buttons.
 */
#pragma once

namespace Korvane::Scripts::Scenes::Collecting::Messages {

struct DungeonButtonSelectMessage {
    int DungeonId = 0;
    static DungeonButtonSelectMessage Create(int dungeonId) { return DungeonButtonSelectMessage{dungeonId}; }
};

} // namespace Korvane::Scripts::Scenes::Collecting::Messages
