#pragma once

#include "data/master/RecipeData.h"
#include "engine/core/Object.h"
#include "engine/rx/Observable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/ui/Label.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/ui/CustomButton.h"

namespace Korvane::Scripts::Scenes::_03_Town::Shop::Making {

// The amount of a making job: four buttons step it by 1 or 10, each also repeating while held,
// within 1 and what the stock allows.
class MakingAmountCounter : public CustomMonoBehaviour {
public:
    // A recipe that asks for no material is held by nothing but the stock cap.
    static constexpr int NoMaterialMaximum = 999;

    MakingAmountCounter() = default;
    MakingAmountCounter(const MakingAmountCounter&) = default;

    // The maximum is the smallest stock / per-unit amount over the materials; the amount stays.
    void SetUp(const MasterData::RecipeData& recipeData);
    int Amount() const { return _amount.Value(); }
    int MaxAmount() const { return _maxAmount; }
    // The current amount, then each change.
    engine::Observable<int> OnAmountChanged() const { return _amount.AsObservable(); }

    void SetParts(UI::CustomButton* plus, UI::CustomButton* minus, UI::CustomButton* plus10, UI::CustomButton* minus10,
                  engine::Label* amountLabel);
    // Adds d, bounded; plays the sound of the outcome.
    void Step(int d);

protected:
    void Awake() override;

private:
    void Bind(UI::CustomButton* button, int d);

    engine::Ref<UI::CustomButton> _plusButton;
    engine::Ref<UI::CustomButton> _minusButton;
    engine::Ref<UI::CustomButton> _plus10Button;
    engine::Ref<UI::CustomButton> _minus10Button;
    engine::Ref<engine::Label> _amountLabel;
    engine::ReactiveProperty<int> _amount{1};
    int _maxAmount = 1;
};

} // namespace Korvane::Scripts::Scenes::_03_Town::Shop::Making
