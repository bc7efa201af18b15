/*
 * Shows one soldier and carries out the purchase of a level. Setup stores the soldier's data and
 * draws it, and a button click leads to LevelUpIfCan. That method checks the money and the level,
 * changes the save, then refreshes the cell and tells the rest of the game. The display mixes two
 * sources: the parameters come from _data, the button's visibility from the save.
 */
#include "collecting/upgrade/PartyMemberUpgradeListCell.h"

#include "collecting/messages/PartyMemberUpgradeMessage.h"
#include "data/master/MD.h"
#include "data/master/types/AchievementCategory.h"
#include "data/save/Save.h"
#include "engine/core/GameObject.h"
#include "foundation/MessageSystem.h"
#include "foundation/StringExtensions.h"
#include "foundation/audio/MarquetAudioManager.h"
#include "foundation/platform/PlatformUtility.h"
#include "foundation/ui/InstantMessage.h"
#include "foundation/ui/SystemText.h"
#include "menu/achievements/AchievementClearNotifier.h"

namespace Korvane::Scripts::Scenes::Collecting {

using Common::Audio::MarquetAudioManager;
using Common::Audio::Se;
using SaveData::Save;

// AddTo ties the subscription to the cell's lifetime, which matters because the callback captures
// this.
void PartyMemberUpgradeListCell::Awake() {
    if (_levelUpButton)
        _levelUpButton->OnClickAsObservable().Subscribe([this](engine::Unit) { LevelUpIfCan(); }).AddTo(this);
}

// _data has to be replaced before UpdateDisplay, which draws from it.
void PartyMemberUpgradeListCell::Setup(const CollectingPartyMemberData& data) {
    _data = data;
    if (_character) _character->InitializePlayIfNeeded(data.CharacterId, Common::CharacterAnimatorState::WalkDown);
    UpdateDisplay();
}

void PartyMemberUpgradeListCell::UpdateDisplay() {
    if (_parameterDisplayer) _parameterDisplayer->Display(_data);
    // The button disappears at the top level: with a maximum of 50 it shows at level 49 and is
    // hidden at 50.
    if (_levelUpButton)
        _levelUpButton->gameObject()->SetActive(Save::SoldierStatus().GetLevel(_data.Id) <
                                                MasterData::MD::Exp().GetMaxLevel());
}

void PartyMemberUpgradeListCell::LevelUpIfCan() {
    // An id of 0 counts as no soldier, so nothing is charged or shown.
    if (_data.Id == 0) return;
    const engine::Vector3 at = _levelUpButton ? _levelUpButton->transform()->position() : transform()->position();
    // Money equal to the cost is enough: at a cost of 100, 100 passes and 99 gives the error
    // message and sound.
    if (Save::Store().GetMoney() < _data.LevelUpCost) {
        Common::InstantMessage::Show(Common::SystemText::NotEnoughMoney(), at, nullptr, 0.5f);
        if (auto* audio = MarquetAudioManager::Instance()) audio->PlaySe(Se::Error, 0.5f, 1);
        return;
    }
    // The button reflects the level at the last UpdateDisplay, so the limit is checked again
    // against the save before anything changes.
    if (Save::SoldierStatus().GetLevel(_data.Id) >= MasterData::MD::Exp().GetMaxLevel()) return;
    Save::SoldierStatus().AddLevel(_data.Id, 1);
    // Must run before _data is rebuilt below, since _data still holds the price of the level just
    // bought.
    Save::Store().SubtractMoney(_data.LevelUpCost);
    Common::InstantMessage::Show(StringExtensions::Localized("PartyMemberUpgradeWindow/Levelup"),
                                 at + engine::Vector3{0, 100, 0}, nullptr, 0.5f);
    // Fetched again after the save has changed, so that the redraw and the published message don't
    // carry the old data.
    _data = CollectingPartyMemberData::Create(_data.Id);
    UpdateDisplay();
    Main::MessageSystem::Publish(Messages::PartyMemberUpgradeMessage::Create(_data));
    // Forget means the result isn't awaited; the sound and vibration follow without waiting for
    // the notification to finish.
    Menu::Achievements::AchievementClearNotifier::NotifyIfNeededAsync(MasterData::Types::AchievementCategory::SoldierLevel)
        .Forget();
    if (auto* audio = MarquetAudioManager::Instance()) audio->PlaySe(Se::Pay, 1, 1);
    if (Save::Config().GetVibration()) Utility::PlatformUtility::PlatformUtility::Vibrate(Utility::PlatformUtility::PlatformUtility::Vibration::Middle);
}

} // namespace Korvane::Scripts::Scenes::Collecting
