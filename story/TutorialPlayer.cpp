/*
 * Plays tutorials as talk events and keeps their played flags in the save. PlayIfNeeded checks the
 * flag and calls Play, which sets it and awaits EventScreen. The kind's number is both the flag's
 * key and the event id's suffix, so StartQuest (4) plays "tutorial_4".
 */
#include "story/TutorialPlayer.h"

#include <string>

#include "data/save/Save.h"
#include "engine/core/Format.h"
#include "story/EventScreen.h"

namespace Korvane::Scripts::Scenes::Common {

using SaveData::Save;

bool TutorialPlayer::IsPlayed(TutorialKind kind) { return Save::Tutorials().GetPlayedFlag(static_cast<int>(kind)); }

void TutorialPlayer::SetPlayed(TutorialKind kind) { Save::Tutorials().SetPlayedFlag(static_cast<int>(kind), true); }

engine::Task<> TutorialPlayer::Play(TutorialKind kind, engine::CancellationToken token) {
    SetPlayed(kind);
    const std::string eventId = engine::Format("tutorial_{0}", static_cast<int>(kind));
    // No tutorial reads the flags of its event.
    (void)co_await Event::EventScreen::PlayAsync(eventId, token);
}

engine::Task<bool> TutorialPlayer::PlayIfNeeded(TutorialKind kind, engine::CancellationToken token) {
    // Play sets the flag before its first wait, so a second call made while the tutorial is
    // running also gets false.
    if (IsPlayed(kind)) co_return false;
    co_await Play(kind, token);
    co_return true;
}

void TutorialPlayer::DisableTutorials() {
    // Kinds not listed, such as TableUpgrade, keep their flags and can still play later.
    for (TutorialKind kind :
         {TutorialKind::SelectSellingItem, TutorialKind::TapQuestTab, TutorialKind::TapDungeonButton,
          TutorialKind::StartQuest, TutorialKind::BattleStart, TutorialKind::BossStart, TutorialKind::QuestWin,
          TutorialKind::QuestLose, TutorialKind::TapTownTab, TutorialKind::TapShopButton,
          TutorialKind::TutorialFinish, TutorialKind::Making}) {
        SetPlayed(kind);
    }
}

} // namespace Korvane::Scripts::Scenes::Common
