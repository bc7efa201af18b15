#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Label.h"
#include "foundation/status/CountingDisplayer.h"

namespace Korvane::Scripts::Scenes::Common {

// The money counter: the store's money, counted to each change.
class WalletDisplayer : public CountingDisplayer {
public:
    void SetLabel(engine::Label* label) { _moneyLabel = label; }

protected:
    void Awake() override;
    void Render(int32_t value) override;

private:
    engine::Ref<engine::Label> _moneyLabel;
};

// The popularity counter.
class PopularityDisplayer : public CountingDisplayer {
public:
    void SetLabel(engine::Label* label) { _valueLabel = label; }

protected:
    void Awake() override;
    void Render(int32_t value) override;

private:
    engine::Ref<engine::Label> _valueLabel;
};

// The gem counter, a plain number.
class GemDisplayer : public CountingDisplayer {
public:
    void SetLabel(engine::Label* label) { _gemLabel = label; }

protected:
    void Awake() override;
    void Render(int32_t value) override;

private:
    engine::Ref<engine::Label> _gemLabel;
};

// Energy over the maximum it knows. The maximum is read when created and again when an energy
// bonus is activated (within a scene nothing else changes it). Shakes when a crafting speed-up
// finds no energy.
class EnergyDisplayer : public CountingDisplayer {
public:
    void SetLabel(engine::Label* label) { _energyLabel = label; }
    int32_t maxEnergy() const { return _maxEnergy; }
    void Shake();

protected:
    void Awake() override;
    void Render(int32_t value) override;

private:
    engine::Ref<engine::Label> _energyLabel;
    int32_t _maxEnergy = 0;
    engine::TweenHandle _shakeTween;
};

} // namespace Korvane::Scripts::Scenes::Common
