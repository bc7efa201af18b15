/*
 * Keeps the fever gauge, its button and the time slider in step with the save and the fever
 * messages. Start and end messages switch between the charging and the fever look, while changes
 * of points and time left move the sliders. Whether the button can be pressed is worked out from
 * the points and the fever state together, so the points are read again whenever a fever ends.
 * Each part is optional and skipped when not set.
 */
#include "store/FeverButton.h"

#include <string>

#include "data/save/Save.h"
#include "foundation/MessageSystem.h"
#include "store/FeverEndMessage.h"
#include "store/FeverStartMessage.h"
#include "store/StoreSaveUtility.h"

namespace Korvane::Scripts::Scenes::Store {

// Has to run before Awake, which already writes the first state into these parts.
void FeverButton::SetParts(UI::CustomButton* feverButton, engine::GameObject* chargingNode,
                           engine::GameObject* feverNode, engine::GameObject* startLabel, engine::Label* rateLabel,
                           engine::Slider* gaugeSlider, engine::Slider* timeSlider, engine::ParticleSystem* particle) {
    _feverButton = feverButton;
    _chargingNode = chargingNode;
    _feverNode = feverNode;
    _startLabel = startLabel;
    _rateLabel = rateLabel;
    _gaugeSlider = gaugeSlider;
    _timeSlider = timeSlider;
    _particle = particle;
}

void FeverButton::Awake() {
    auto& store = SaveData::Save::Store();
    // AddTo ties the subscription to this component, which the captured this pointer needs.
    store.FeverPointAsObservable().Subscribe([this](Common::FeverPoint p) { UpdateFeverPoint(p); }).AddTo(this);
    store.FeverTimeAsObservable().Subscribe([this](engine::TimeSpan t) { UpdateFeverTime(t); }).AddTo(this);
    Main::MessageSystem::Receive<FeverStartMessage>()
        .Subscribe([this](const FeverStartMessage&) { OnFeverStart(); })
        .AddTo(this);
    // The points come back with the end (held-back reward points), so the gauge is read again.
    Main::MessageSystem::Receive<FeverEndMessage>()
        .Subscribe([this](const FeverEndMessage&) {
            // ShowCharging swaps only the two nodes. The button and the start label, switched off
            // at the start, come back through UpdateFeverPoint if the gauge is full.
            ShowCharging();
            UpdateFeverPoint(SaveData::Save::Store().GetFeverPoint());
        })
        .AddTo(this);
    // Covers a store entered while a fever is running, for which no start message need arrive
    // here.
    if (StoreSaveUtility::IsFever())
        OnFeverStart();
    else
        ShowCharging();
    // Comes last to set the gauge and percentage, which neither branch above does. During a fever
    // it leaves the button disabled.
    UpdateFeverPoint(store.GetFeverPoint());
}

void FeverButton::ShowCharging() {
    if (_chargingNode) _chargingNode->SetActive(true);
    if (_feverNode) _feverNode->SetActive(false);
}

void FeverButton::OnFeverStart() {
    if (_chargingNode) _chargingNode->SetActive(false);
    if (_feverNode) _feverNode->SetActive(true);
    if (_particle) _particle->Play();
    // A running fever is no fever to start: the button waits for its end.
    if (_feverButton) _feverButton->SetEnabled(false);
    if (_startLabel) _startLabel->SetActive(false);
}

// Changes the look only; the button's state is left to UpdateFeverPoint.
void FeverButton::OnFeverEnd() { ShowCharging(); }

void FeverButton::UpdateFeverPoint(Common::FeverPoint point) {
    const float rate = point.GetChargeRate().Value();
    // The cast cuts off the fraction, so 0.756 shows as 75% and a gauge just short of full does
    // not show 100%.
    const int percent = static_cast<int>(rate * 100.0f);
    if (_gaugeSlider) _gaugeSlider->SetValue(rate);
    if (_rateLabel) _rateLabel->SetText(std::to_string(percent) + "%");
    // Points can change during a fever too. The gauge then still moves, but the second test keeps
    // the button off.
    const bool canStart = rate >= 1.0f && !StoreSaveUtility::IsFever();
    if (_feverButton) _feverButton->SetEnabled(canStart);
    if (_startLabel) _startLabel->SetActive(canStart);
}

void FeverButton::UpdateFeverTime(engine::TimeSpan timeLeft) {
    if (!_timeSlider) return;
    // Read on each update, so the slider follows the current fever length: 15 seconds left of 60
    // gives 0.25.
    const double length = StoreSaveUtility::GetFeverTime().TotalSeconds();
    // A fever length of 0 (a table without rows) shows the slider full rather than dividing by it.
    _timeSlider->SetValue(length > 0 ? static_cast<float>(timeLeft.TotalSeconds() / length) : 1.0f);
}

} // namespace Korvane::Scripts::Scenes::Store
