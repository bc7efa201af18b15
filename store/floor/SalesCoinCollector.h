/*
 * Declares the pointer-driven coin picker, whose collider is enabled just while a press is held.
 */
#pragma once

#include "engine/core/Object.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/ITriggerHandler2D.h"
#include "engine/ui/InputAction.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::Store::Coins {

class SalesCoinController;

// A fingertip-wide area that follows the finger while it is down and picks every coin it meets.
class SalesCoinCollector : public CustomMonoBehaviour, public engine::ITriggerHandler2D {
public:
    SalesCoinCollector();
    SalesCoinCollector(const SalesCoinCollector& other);

    // Null is accepted: presses are still tracked, but this object then has no collider to switch.
    void SetCollider(engine::Collider2D* collider) { _collider = collider; }

    // Pass `manually` as false for a coin that collects itself; it still gets the sound and the
    // pick, but no vibration.
    void Collect(SalesCoinController* coin, bool manually);
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    bool IsPressing() const { return _isPressing; }
    // Counts coins since the last per-frame reset, not over the whole session.
    int CollectedCount() const { return _collectedCount; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetPressing(bool pressing);

    engine::Ref<engine::Collider2D> _collider;
    int _collectedCount = 0;
    engine::InputAction _pointAction;
    engine::InputAction _pressAction;
    bool _isPressing = false;
    // Ids of the handlers added in OnEnable, kept so that OnDisable can remove exactly those.
    int _pressPerformed = 0;
    int _pressCanceled = 0;
};

} // namespace Korvane::Scripts::Scenes::Store::Coins
