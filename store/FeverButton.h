#pragma once

#include "data/rules/FeverPoint.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/TimeSpan.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/ui/CustomButton.h"

namespace Korvane::Scripts::Scenes::Store {

// The fever gauge and its button: charges with the store's fever points, turns into the fever
// look while one runs. The scene manager listens to the button's clicks.
class FeverButton : public CustomMonoBehaviour {
public:
    FeverButton() = default;
    FeverButton(const FeverButton&) = default;

    // Scene data, set before the object is first activated.
    void SetParts(UI::CustomButton* feverButton, engine::GameObject* chargingNode, engine::GameObject* feverNode,
                  engine::GameObject* startLabel, engine::Label* rateLabel, engine::Slider* gaugeSlider,
                  engine::Slider* timeSlider, engine::ParticleSystem* particle);

    UI::CustomButton* feverButton() const { return _feverButton.get(); }

    void OnFeverStart();
    void OnFeverEnd();
    void UpdateFeverPoint(Common::FeverPoint point);
    void UpdateFeverTime(engine::TimeSpan timeLeft);

protected:
    void Awake() override;

private:
    void ShowCharging();

    engine::Ref<UI::CustomButton> _feverButton;
    engine::Ref<engine::GameObject> _chargingNode;
    engine::Ref<engine::GameObject> _feverNode;
    engine::Ref<engine::GameObject> _startLabel;
    engine::Ref<engine::Label> _rateLabel;
    engine::Ref<engine::Slider> _gaugeSlider;
    engine::Ref<engine::Slider> _timeSlider;
    engine::Ref<engine::ParticleSystem> _particle;
};

} // namespace Korvane::Scripts::Scenes::Store
