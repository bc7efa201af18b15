/*
 * Toggles a per-dungeon flag in the save and mirrors it on a tick image. The state is read from
 * the save each time and not cached here, so the tick follows the save. Setup must come before the
 * first press, since until then the dungeon id is 0.
 */
#include "collecting/party/SavePartyButton.h"

#include "collecting/party/TogglePop.h"
#include "data/save/Save.h"
#include "foundation/audio/MarquetAudioManager.h"

namespace Korvane::Scripts::Scenes::Dungeon {

using SaveData::Save;

void SavePartyButton::Awake() {
    if (!_button) return;
    _button->OnPointerDownAsObservable()
        .Subscribe([this](engine::Unit) {
            ToggleSaveParty();
            if (auto* audio = Common::Audio::MarquetAudioManager::Instance())
                audio->PlaySe(Common::Audio::Se::Select, 0.7f, 1);
        })
        .AddTo(this);
}

void SavePartyButton::Setup(int dungeonId) {
    _dungeonId = dungeonId;
    if (Save::DungeonStages().IsSaveSoldierIds(_dungeonId)) SetOn();
    else SetOff();
}

// Pops the tick and writes the save only when the flag was off. With the flag already on, as when
// Setup restores it, the tick appears without the pop.
void SavePartyButton::SetOn() {
    if (Save::DungeonStages().IsSaveSoldierIds(_dungeonId)) {
        Collecting::PartySelect::TogglePop::ShowTick(_checkImage.get(), false);
        return;
    }
    Save::DungeonStages().SetSaveSoldierIds(_dungeonId, true);
    Collecting::PartySelect::TogglePop::ShowTick(_checkImage.get(), true);
}

void SavePartyButton::SetOff() {
    Save::DungeonStages().SetSaveSoldierIds(_dungeonId, false);
    if (_checkImage) _checkImage->gameObject()->SetActive(false);
}

void SavePartyButton::ToggleSaveParty() {
    if (Save::DungeonStages().IsSaveSoldierIds(_dungeonId)) SetOff();
    else SetOn();
}

} // namespace Korvane::Scripts::Scenes::Dungeon
