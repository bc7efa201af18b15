#pragma once

namespace Korvane::Scripts::Scenes::Main {

// Game-wide rules over several save records at once: save throttling, real time applied to the
// timers, letter posting, the set-up of a new game and of New Game+, and the play-count
// multipliers that make later playthroughs stronger. The play count is the Log record's games-started count: 0 before the first game, 1 during it, one
// more for each New Game+.
class SaveUtility {
public:
    SaveUtility() = delete;

    // Whether the opening tutorial chain has been played to its end.
    static bool TutorialFinished();
    // The save game actions ask for: only once the tutorial is finished, and unless forced only
    // when the last save is 10 s or more in the past (a last save in the future waits until the
    // clock has passed it by 10 s). A failed write goes to the error log; the records stay dirty.
    static void SaveIfNeeded(bool isForce);
    // Applies the UTC time since the last stamp (negative when the clock went back) to the
    // cool times, the crafting timers and the letter wait, moves the stamp to now, then posts
    // letters that are due. Saves nothing.
    static void ProgressTime();

    static bool IsFirstGame();
    static bool IsNewGamePlus();
    // 1 until the second playthrough, then 1.5, 2, ... up to 6 from the eleventh.
    static float GetItemBonusMultiplier();
    // 1 until the second playthrough, then the play count, at most 4.
    static int GetBonusCustomerMultiplier();

    // Unless forced, only once the letter wait is over 10 minutes: posts up to three letters that
    // may be posted, preferring those whose item the player can already craft, and starts the
    // wait again.
    static void PostLetterIfNeeded(bool isForce);

    // Every new game: one more game started, the free interiors and each shop's first recipe
    // owned, 5 of item 1 and a fever gauge at 800. Saves nothing.
    static void OnStartGame();
    // New Game+: adds the finished playthrough's totals to the statistics, resets everything but
    // the player, the settings, the achievements, the statistics, the tutorials and the
    // interiors, opens auto collect in every dungeon, sets up the new game and saves.
    static void OnRestartGame();
};

} // namespace Korvane::Scripts::Scenes::Main
