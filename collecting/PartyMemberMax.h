#pragma once

namespace Korvane::Scripts::Scenes::Collecting {

// The largest party the player may send.
class PartyMemberMax {
public:
    // The battle has nine places and the save nine party slots.
    static constexpr int Limit = 9;

    // 1 + the dungeons whose last stage is cleared + the Soldier item bonus, at most Limit.
    static int Get();
};

} // namespace Korvane::Scripts::Scenes::Collecting
