#pragma once

#include "engine/core/Object.h"
#include "engine/task/Task.h"
#include "engine/ui/Label.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::_00_Main {

// The lock of a device whose uploaded save was taken over on another one: on a check message it
// asks the backend up to three times, 20 s apart, and locks the screen for good on a yes.
class SaveTransferConsumedChecker : public CustomMonoBehaviour {
public:
    static constexpr float RetrySeconds = 20;
    static constexpr int MaxRetries = 2;

    void SetParts(engine::GameObject* touchBlocker, engine::Label* textLabel) {
        _touchBlocker = touchBlocker;
        _textLabel = textLabel;
    }
    bool IsChecking() const { return _isChecking; }
    bool IsLocked() const { return _touchBlocker && _touchBlocker->activeSelf(); }

protected:
    void Awake() override;

private:
    engine::Task<> CheckAsync();

    engine::Ref<engine::GameObject> _touchBlocker;
    engine::Ref<engine::Label> _textLabel;
    bool _isChecking = false;
};

} // namespace Korvane::Scripts::Scenes::_00_Main
