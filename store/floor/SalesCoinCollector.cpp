/*
 * Moves a trigger area with the pressed pointer and picks the collectable coins that enter it.
 * Press events switch the collider, and trigger hits go to Collect, which coins also call when
 * their own wait runs out. A count reset by a per-frame subscription spaces out the animations of
 * coins picked together.
 */
#include "store/floor/SalesCoinCollector.h"

#include "data/save/Save.h"
#include "engine/core/GameObject.h"
#include "engine/rx/Timers.h"
#include "foundation/PointerWorldPoint.h"
#include "foundation/audio/MarquetAudioManager.h"
#include "foundation/platform/PlatformUtility.h"
#include "store/floor/SalesCoinController.h"

namespace Korvane::Scripts::Scenes::Store::Coins {

namespace {
using Utility::PlatformUtility::PlatformUtility;
} // namespace

SalesCoinCollector::SalesCoinCollector()
    : _pointAction(engine::InputAction::Point()), _pressAction(engine::InputAction::Press()) {}

// A copy makes its own input actions and starts unpressed, with no handler ids taken from the
// source.
SalesCoinCollector::SalesCoinCollector(const SalesCoinCollector& other)
    : CustomMonoBehaviour(other), engine::ITriggerHandler2D(other), _collider(other._collider),
      _pointAction(engine::InputAction::Point()), _pressAction(engine::InputAction::Press()) {}

void SalesCoinCollector::Awake() {
    engine::EveryUpdate().Subscribe([this](int64_t) { _collectedCount = 0; }).AddTo(this);
    engine::EveryUpdate()
        .Where([this](int64_t) { return _isPressing; })
        .Subscribe([this](int64_t) {
            engine::Vector3 world;
            // Without a world point for the pointer, the area stays where it was.
            if (PointerWorldPoint(_pointAction, world)) transform()->SetPosition(world);
        })
        .AddTo(this);
    if (_collider) _collider->SetEnabled(false);
}

void SalesCoinCollector::OnEnable() {
    _pointAction.Enable();
    _pressAction.Enable();
    _pressPerformed = _pressAction.performed.Add([this](auto&) { SetPressing(true); });
    _pressCanceled = _pressAction.canceled.Add([this](auto&) { SetPressing(false); });
}

void SalesCoinCollector::OnDisable() {
    _pressAction.performed.Remove(_pressPerformed);
    _pressAction.canceled.Remove(_pressCanceled);
    _pointAction.Disable();
    _pressAction.Disable();
    // With the handlers removed, no cancel event can end a held press, so it is ended here.
    SetPressing(false);
}

void SalesCoinCollector::SetPressing(bool pressing) {
    _isPressing = pressing;
    if (_collider) _collider->SetEnabled(pressing);
}

void SalesCoinCollector::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other) return;
    auto* coin = other->gameObject()->GetComponent<SalesCoinController>();
    // Passes over coins still in their first jump or already picked.
    if (!coin || !coin->IsCollectable()) return;
    Collect(coin, true);
}

void SalesCoinCollector::Collect(SalesCoinController* coin, bool manually) {
    if (!coin) return;
    if (auto* audio = Common::Audio::MarquetAudioManager::Instance()) audio->PlaySe(Common::Audio::Se::PickCoin, 1, 1);
    // Three coins picked between resets start rising after 0, 0.01 and 0.02 seconds.
    coin->Pick(static_cast<float>(_collectedCount) * 0.01f);
    _collectedCount += 1;
    // Coins collected by their own timer don't vibrate the device.
    if (manually && SaveData::Save::Config().GetVibration()) PlatformUtility::Vibrate(PlatformUtility::Vibration::Low);
}

} // namespace Korvane::Scripts::Scenes::Store::Coins
