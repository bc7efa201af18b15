/*
 * Shows a caption for the reward bonus that is enabled in the save, or hides the object if neither
 * of the two is. The save is read afresh at start, after a reward is received and when a quest
 * ends, so the caption follows the saved state without keeping a copy.
 */
#include "collecting/effects/RewardEffectDisplayer.h"

#include "collecting/messages/QuestEndMessage.h"
#include "data/save/Save.h"
#include "foundation/MessageSystem.h"
#include "foundation/StringExtensions.h"
#include "services/reward/QuestRewardGetMessage.h"

namespace Korvane::Scripts::Scenes::Store {

using MasterData::Types::RewardBonusCategory;
using SaveData::Save;
namespace Msg = Collecting::Messages;

void RewardEffectDisplayer::Awake() {
    Main::MessageSystem::Receive<Msg::QuestRewardGetMessage>().Subscribe([this](const auto&) { DisplayRewardEffect(); }).AddTo(this);
    Main::MessageSystem::Receive<Msg::QuestEndMessage>().Subscribe([this](const auto&) { DisplayRewardEffect(); }).AddTo(this);
    // Sets the first state at once, without waiting for a message.
    DisplayRewardEffect();
}

void RewardEffectDisplayer::DisplayRewardEffect() {
    const char* key = nullptr;
    // RareDrop wins when both bonuses are enabled, as there is room for one caption.
    if (Save::RewardBonuses().IsEnabled(RewardBonusCategory::RareDrop)) key = "RewardDisplayer/RareDrop";
    else if (Save::RewardBonuses().IsEnabled(RewardBonusCategory::FirstAttack)) key = "RewardDisplayer/FirstAttack";
    if (!key) {
        Deactivate();
        return;
    }
    Activate();
    if (_label) _label->SetText(StringExtensions::Localized(key));
}

} // namespace Korvane::Scripts::Scenes::Store
