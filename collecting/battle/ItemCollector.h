#pragma once

#include "data/master/ItemData.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/ITriggerHandler2D.h"
#include "engine/rx/Subject.h"
#include "engine/ui/InputAction.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::Dungeon {

// An invisible circle under the finger that picks up every lying item it meets; with auto
// collection and auto battle it spans the whole field.
class ItemCollector : public CustomMonoBehaviour, public engine::ITriggerHandler2D {
public:
    static constexpr float AutoRadiusFactor = 100.0f;

    ItemCollector();
    ItemCollector(const ItemCollector& other);

    engine::Observable<const MasterData::ItemData*> OnCollectItem() const { return _onCollectItem.AsObservable(); }
    void StartAutoCollectIfNeeded(int dungeonId);
    bool IsAutoBattle() const { return _isAutoBattle; }

    void OnTriggerEnter2D(engine::Collider2D* other) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subject<const MasterData::ItemData*> _onCollectItem;
    engine::Ref<engine::CircleCollider2D> _collider;
    float _radius = 0.0f;
    bool _isAutoBattle = false;
    bool _isDisabled = false;
    engine::InputAction _pointAction;
    engine::InputAction _pressAction;
    int _pressPerformed = 0;
    int _pressCanceled = 0;
    bool _isPressing = false;
};

} // namespace Korvane::Scripts::Scenes::Dungeon
