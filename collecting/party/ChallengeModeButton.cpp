/*
 * Keeps one dungeon's challenge-mode flag in the save in step with a tick, a mark and the rest of
 * the party window. The save is the only store of the mode: a click reads it there and flips it
 * through SetOn or SetOff, which publish ChallengeModeChangedMessage after writing it so that the
 * window redraws. Setup has to run before a click, as it supplies the dungeon id.
 */
#include "collecting/party/ChallengeModeButton.h"

#include "collecting/messages/ChallengeModeChangedMessage.h"
#include "collecting/party/TogglePop.h"
#include "data/master/MD.h"
#include "data/save/Save.h"
#include "foundation/MessageSystem.h"
#include "foundation/audio/MarquetAudioManager.h"

namespace Korvane::Scripts::Scenes::Dungeon {

using SaveData::Save;

void ChallengeModeButton::Awake() {
    if (_button) {
        _button->OnPointerDownAsObservable()
            .Subscribe([this](engine::Unit) {
                ToggleChallengeMode();
                if (auto* audio = Common::Audio::MarquetAudioManager::Instance())
                    audio->PlaySe(Common::Audio::Se::Select, 0.7f, 1);
            })
            .AddTo(this);
    }
    // The mark stays until SetOn first switches the mode on; SetOff records no click.
    if (_newMark) _newMark->SetActive(!Save::Log().GetChallengeModeClicked());
}

void ChallengeModeButton::Setup(int dungeonId) {
    // Only an uncleared row lowers the flag, so an empty table counts as all cleared.
    bool allCleared = true;
    for (const auto& dungeon : MasterData::MD::Dungeon().GetAllData()) {
        if (!Save::DungeonStages().IsCleared(dungeon.Id())) allCleared = false;
    }
    if (!allCleared) {
        Save::DungeonStages().SetChallengeMode(dungeonId, false);
        gameObject()->SetActive(false);
        return;
    }
    _dungeonId = dungeonId;
    if (Save::DungeonStages().IsChallengeMode(_dungeonId)) SetOn();
    else SetOff();
}

void ChallengeModeButton::SetOn() {
    // When Setup finds the mode already on, only the tick is redrawn: nothing is saved and no
    // message goes out.
    if (Save::DungeonStages().IsChallengeMode(_dungeonId)) {
        Collecting::PartySelect::TogglePop::ShowTick(_checkImage.get(), false);
        return;
    }
    Save::DungeonStages().SetChallengeMode(_dungeonId, true);
    Save::Log().SetChallengeModeClicked(true);
    Collecting::PartySelect::TogglePop::ShowTick(_checkImage.get(), true);
    if (_newMark) _newMark->SetActive(false);
    Main::MessageSystem::Publish(Collecting::Messages::ChallengeModeChangedMessage{});
}

void ChallengeModeButton::SetOff() {
    Save::DungeonStages().SetChallengeMode(_dungeonId, false);
    if (_checkImage) _checkImage->gameObject()->SetActive(false);
    Main::MessageSystem::Publish(Collecting::Messages::ChallengeModeChangedMessage{});
}

void ChallengeModeButton::ToggleChallengeMode() {
    if (Save::DungeonStages().IsChallengeMode(_dungeonId)) SetOff();
    else SetOn();
}

} // namespace Korvane::Scripts::Scenes::Dungeon
