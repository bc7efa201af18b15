#pragma once

#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"

namespace Korvane::Scripts::Scenes::Common {

// The one gate through which every tutorial plays: a tutorial is the talk event
// "tutorial_<number>", played at most once per save. A kind's played flag is set before its event
// starts, so a cancelled or failed event still counts as played.
class TutorialPlayer {
public:
    TutorialPlayer() = delete;

    enum class TutorialKind : int {
        None = 0,
        SelectSellingItem = 1,
        WaitSellingItem = 2,
        TapDungeonButton = 3,
        StartQuest = 4,
        BattleStart = 5,
        BossStart = 6,
        QuestWin = 7,
        QuestLose = 8,
        TapTownTab = 9,
        TapShopButton = 10,
        TutorialFinish = 11,
        TableUpgrade = 12,
        Interior = 13,
        // Nothing plays it.
        Badge = 14,
        Achievement = 15,
        Making = 16,
        Letter = 17,
        ItemBonus = 18,
        TapQuestTab = 19,
        ChallengeMode = 20,
        BonusUpgrade = 21,
        ItemOverflow = 22,
    };

    // None and values outside 1 to 22 have no flag: engine::KeyNotFoundException.
    static bool IsPlayed(TutorialKind kind);
    static bool IsNotPlayed(TutorialKind kind) { return !IsPlayed(kind); }
    static void SetPlayed(TutorialKind kind);

    // Marks the kind played, then plays its event to the end.
    static engine::Task<> Play(TutorialKind kind, engine::CancellationToken token);
    // False at once when already played; otherwise plays it and gives true.
    static engine::Task<bool> PlayIfNeeded(TutorialKind kind, engine::CancellationToken token);

    // Marks the opening chain played without playing it (a continued game skips it); the
    // tutorial counts as finished afterwards.
    static void DisableTutorials();
};

} // namespace Korvane::Scripts::Scenes::Common
