/*
 * Steps the amount of a making job and keeps it in range. SetUp derives the maximum from recipe
 * and stock, the bound buttons call Step, and Step stores the result, which reaches the
 * subscribers of OnAmountChanged. The maximum is 1 until SetUp has run, so a plus tap before that
 * changes nothing.
 */
#include "town/making/MakingAmountCounter.h"

#include <algorithm>
#include <string>

#include "data/save/Save.h"
#include "foundation/audio/MarquetAudioManager.h"

namespace Korvane::Scripts::Scenes::_03_Town::Shop::Making {

using Common::Audio::MarquetAudioManager;
using Common::Audio::Se;

void MakingAmountCounter::SetParts(UI::CustomButton* plus, UI::CustomButton* minus, UI::CustomButton* plus10,
                                   UI::CustomButton* minus10, engine::Label* amountLabel) {
    _plusButton = plus;
    _minusButton = minus;
    _plus10Button = plus10;
    _minus10Button = minus10;
    _amountLabel = amountLabel;
}

// Binds the buttons known at this moment, so SetParts has to come first.
void MakingAmountCounter::Awake() {
    Bind(_plusButton.get(), 1);
    Bind(_minusButton.get(), -1);
    Bind(_plus10Button.get(), 10);
    Bind(_minus10Button.get(), -10);
}

void MakingAmountCounter::Bind(UI::CustomButton* button, int d) {
    if (!button) return;
    engine::Ref<MakingAmountCounter> self(this);
    auto step = [self, d](engine::Unit) {
        if (self) self->Step(d);
    };
    button->OnClickAsObservable().Merge(button->OnLongPressingAsObservable()).Subscribe(step).AddTo(this);
}

void MakingAmountCounter::SetUp(const MasterData::RecipeData& recipeData) {
    const auto materials = recipeData.GetMaterials();
    int maximum = materials.empty() ? NoMaterialMaximum : INT32_MAX;
    for (const auto& [id, perUnit] : materials) {
        const int stock = SaveData::Save::Items().GetStock(id);
        // Whole units only: stocks of 17 and 8 at 5 and 2 per unit give 3 and 4, so the maximum is
        // 3. A per-unit amount of 0 must not divide; it counts as the cap.
        maximum = std::min(maximum, perUnit > 0 ? stock / perUnit : NoMaterialMaximum);
    }
    _maxAmount = maximum;
    if (_amountLabel) _amountLabel->SetText(std::to_string(Amount()));
}

void MakingAmountCounter::Step(int d) {
    const int before = Amount();
    const long v = static_cast<long>(before) + d;
    // With a maximum of 7, +10 from 1 gives 11 and stops at 7; another +10 leaves 7 and sounds the
    // error. From 7, -10 gives -3 and stops at 1.
    const int next = v < 1 ? 1 : static_cast<int>(std::min<long>(v, _maxAmount));
    _amount.SetValue(next);
    if (_amountLabel) _amountLabel->SetText(std::to_string(next));
    auto* audio = MarquetAudioManager::Instance();
    if (!audio) return;
    if (next > before) audio->PlaySe(Se::Ok, 0.7f, 1);
    else if (next < before) audio->PlaySe(Se::Cancel, 0.4f, 1);
    else audio->PlaySe(Se::Error, 0.5f, 1);
}

} // namespace Korvane::Scripts::Scenes::_03_Town::Shop::Making
