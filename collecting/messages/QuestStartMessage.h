/*
 * Carries one dungeon id by value, which is 0 in a default-built message.
 */
#pragma once

namespace Korvane::Scripts::Scenes::Collecting::Messages {

struct QuestStartMessage {
    int DungeonId = 0;
    static QuestStartMessage Create(int dungeonId) { return QuestStartMessage{dungeonId}; }
};

} // namespace Korvane::Scripts::Scenes::Collecting::Messages
