/*
 * Moves a trigger circle to the pointer while it is pressed and picks up the items the circle
 * meets. The input callbacks only set a flag; two per-frame subscriptions read it to switch the
 * collider and to move the object, and the trigger callback does the picking. Auto battle keeps
 * the collider on without a press and widens it.
 */
#include "collecting/battle/ItemCollector.h"


#include "collecting/battle/BattleFeedback.h"
#include "collecting/battle/DropItem.h"
#include "collecting/messages/AutoBattleOffMessage.h"
#include "collecting/messages/AutoBattleOnMessage.h"
#include "collecting/messages/BattleEndMessage.h"
#include "collecting/messages/ItemCollectMessage.h"
#include "data/save/Save.h"
#include "engine/core/GameObject.h"
#include "engine/rx/Timers.h"
#include "foundation/MessageSystem.h"
#include "foundation/PointerWorldPoint.h"

namespace Korvane::Scripts::Scenes::Dungeon {

using Vibration = Utility::PlatformUtility::PlatformUtility::Vibration;

using Main::MessageSystem;
namespace Msg = Collecting::Messages;

ItemCollector::ItemCollector() : _pointAction(engine::InputAction::Point()), _pressAction(engine::InputAction::Press()) {}

// A copy gets its own input actions; its collider, radius and flags start from their defaults
// until Awake fills them.
ItemCollector::ItemCollector(const ItemCollector& other)
    : CustomMonoBehaviour(other), engine::ITriggerHandler2D(other), _pointAction(engine::InputAction::Point()),
      _pressAction(engine::InputAction::Press()) {}

void ItemCollector::Awake() {
    _collider = GetComponent<engine::CircleCollider2D>();
    // The normal radius is kept here because auto battle overwrites the collider's own.
    if (_collider) _radius = _collider->radius();
    engine::EveryUpdate()
        .Subscribe([this](int64_t) {
            // With neither a press nor auto battle the circle is off, so it collects nothing where
            // it was last left.
            if (_collider) _collider->SetEnabled(_isPressing || _isAutoBattle);
        })
        .AddTo(this);
    engine::EveryUpdate()
        .Where([this](int64_t) { return _isPressing; })
        .Subscribe([this](int64_t) {
            engine::Vector3 world;
            if (PointerWorldPoint(_pointAction, world)) transform()->SetPosition(world);
        })
        .AddTo(this);
}

void ItemCollector::OnEnable() {
    _pointAction.Enable();
    _pressAction.Enable();
    // The handles are kept so that OnDisable removes exactly these handlers and a later OnEnable
    // doesn't double them.
    _pressPerformed = _pressAction.performed.Add([this](auto&) { _isPressing = true; });
    _pressCanceled = _pressAction.canceled.Add([this](auto&) { _isPressing = false; });
}

void ItemCollector::OnDisable() {
    _pressAction.performed.Remove(_pressPerformed);
    _pressAction.canceled.Remove(_pressCanceled);
    _pointAction.Disable();
    _pressAction.Disable();
    // The canceled handler is already removed, so a press held during the switch-off would
    // otherwise stay set.
    _isPressing = false;
}

void ItemCollector::OnTriggerEnter2D(engine::Collider2D* other) {
    if (_isDisabled || !other || !other->gameObject()->CompareTag(DropItem::Tag)) return;
    auto* item = other->gameObject()->GetComponent<DropItem>();
    if (!item || item->IsPicked()) return;
    if (!_isAutoBattle) BattleFeedback::VibrateIfEnabled(Vibration::Low);
    item->Pick();
    _onCollectItem.OnNext(item->ItemData());
    MessageSystem::Publish(Msg::ItemCollectMessage::Create());
    BattleFeedback::PlaySe(Common::Audio::Se::PickItem, 0.6f);
}

void ItemCollector::StartAutoCollectIfNeeded(int dungeonId) {
    // Without the unlock this call listens to no auto battle messages.
    if (!SaveData::Save::DungeonStages().IsAutoCollectUnlocked(dungeonId)) return;
    MessageSystem::Receive<Msg::AutoBattleOnMessage>()
        .Subscribe([this](const auto&) {
            _isAutoBattle = true;
            // Worked out from the kept radius, so a repeated message doesn't widen it further: 0.5
            // becomes 50 each time.
            if (_collider) _collider->SetRadius(_radius * AutoRadiusFactor);
        })
        .AddTo(this);
    MessageSystem::Receive<Msg::AutoBattleOffMessage>()
        .Subscribe([this](const auto&) {
            _isAutoBattle = false;
            if (_collider) _collider->SetRadius(_radius);
        })
        .AddTo(this);
    MessageSystem::Receive<Msg::BattleEndMessage>().Subscribe([this](const auto&) { _isDisabled = true; }).AddTo(this);
}

} // namespace Korvane::Scripts::Scenes::Dungeon
