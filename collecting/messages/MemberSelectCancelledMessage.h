/*
 * Reports a cancelled member selection with its dungeon's id, which must be given and has no
 * setter.
 */
#pragma once

namespace Korvane::Scripts::Scenes::Collecting::Messages {

struct MemberSelectCancelledMessage {
    explicit MemberSelectCancelledMessage(int dungeonId) : _dungeonId(dungeonId) {}
    int DungeonId() const { return _dungeonId; }

private:
    int _dungeonId;
};

} // namespace Korvane::Scripts::Scenes::Collecting::Messages
