/*
 * Feeds four on-screen counters from the save. Each one draws the saved amount when it wakes, then
 * follows a stream of changes, and the counting base calls back into Render for every step. The
 * energy counter also listens for two messages, one that refreshes its maximum and one that shakes
 * its label.
 */
#include "foundation/status/StatusDisplayers.h"

#include <string>

#include "data/master/types/ItemBonusCategory.h"
#include "data/save/Save.h"
#include "data/save/records/PlayerEnergy.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/ColorPicker.h"
#include "foundation/MessageSystem.h"
#include "store/ItemBonusActivateMessage.h"
#include "town/MakingLowEnergyMessage.h"

namespace Korvane::Scripts::Scenes::Common {

using SaveData::Save;

void WalletDisplayer::Awake() {
    // Drawn before following, so the counter opens on the saved amount instead of counting up from
    // 0.
    ShowAtOnce(Save::Store().GetMoney().IntValue());
    Follow(Save::Store().MoneyAsObservable());
}

void WalletDisplayer::Render(int32_t value) {
    if (_moneyLabel) _moneyLabel->SetText(Money(value).ToString());
}

void PopularityDisplayer::Awake() {
    ShowAtOnce(Save::Store().GetPopularity().IntValue());
    Follow(Save::Store().PopularityAsObservable());
}

void PopularityDisplayer::Render(int32_t value) {
    if (_valueLabel) _valueLabel->SetText(Popularity(value).ToString());
}

void GemDisplayer::Awake() {
    ShowAtOnce(Save::Store().GetGem().IntValue());
    Follow(Save::Store().GemAsObservable());
}

void GemDisplayer::Render(int32_t value) {
    if (_gemLabel) _gemLabel->SetText(std::to_string(value));
}

void EnergyDisplayer::Awake() {
    // Needed before the first draw below, because Render prints the maximum too; with the initial
    // 0, an energy of 12 would read 12/0.
    _maxEnergy = SaveData::SaveData::PlayerEnergy::GetMax().IntValue();
    engine::Ref<EnergyDisplayer> self = this;
    Main::MessageSystem::Receive<Store::ItemBonusActivateMessage>()
        .Where([](const Store::ItemBonusActivateMessage& m) {
            return m.Item.BonusCategory() == MasterData::Types::ItemBonusCategory::Energy;
        })
        .Subscribe([self](const Store::ItemBonusActivateMessage&) {
            if (!self) return;
            self->_maxEnergy = SaveData::SaveData::PlayerEnergy::GetMax().IntValue();
            // The new maximum shows at once, with the energy as it is now.
            self->KillCount();
            // CountTo would not do here: with the energy unchanged it returns without drawing, and
            // the label would keep the old maximum.
            self->ShowAtOnce(Save::PlayerEnergy().Get().IntValue());
        })
        .AddTo(this);
    Main::MessageSystem::Receive<Store::MakingLowEnergyMessage>()
        .Subscribe([self](const Store::MakingLowEnergyMessage&) {
            if (self) self->Shake();
        })
        .AddTo(this);
    ShowAtOnce(Save::PlayerEnergy().Get().IntValue());
    Follow(Save::PlayerEnergy().EnergyAsObservable());
}

void EnergyDisplayer::Render(int32_t value) {
    if (!_energyLabel) return;
    // For 12 of 30 the text is 12, the size tag, then /30, so the tag applies to the slash and the
    // maximum but not to the energy.
    _energyLabel->SetText(engine::Format("{0}<size=-4>/{1}", value, _maxEnergy));
    // Runs for each step of a count, so the colour follows the number on screen and changes when
    // the count reaches 0, not when the energy does.
    _energyLabel->SetColor(value <= 0 ? Utility::ColorPicker::Pick("NoStockColor") : engine::Color::white());
}

void EnergyDisplayer::Shake() {
    // Finishing the earlier shake puts the label back at rest, so repeated messages do not start
    // from a displaced position.
    _shakeTween.Complete();
    if (!_energyLabel) return;
    _shakeTween = engine::DOShakePosition(_energyLabel->transform(), 0.1f, 20, 100, 0, false, true)
                      .SetLink(gameObject());
}

} // namespace Korvane::Scripts::Scenes::Common
