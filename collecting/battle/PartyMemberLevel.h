#pragma once

namespace Korvane::Scripts::Scenes::Dungeon {

// A level read from total experience over the level table.
class PartyMemberLevel {
public:
    static constexpr int MinLevel = 1;
    static int MaxLevel();

    explicit PartyMemberLevel(int totalExp);

    int Level() const { return _levelValue; }
    int ExpAtCurrentLevel() const { return _expAtCurrentLevel; }
    int ExpToNextLevel() const { return _expToNextLevel; }
    int TotalExp() const { return _totalExp; }

private:
    int _levelValue = MinLevel;
    int _expAtCurrentLevel = 0;
    int _expToNextLevel = 0;
    int _totalExp = 0;
};

// The level of the last level row whose total is at most the experience; the first level below
// the first row.
class PartyMemberLevelCalculator {
public:
    static int CalculateLevel(int totalExp);
};

} // namespace Korvane::Scripts::Scenes::Dungeon
