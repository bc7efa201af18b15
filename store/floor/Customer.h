#pragma once

#include "data/master/CustomerData.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/animation/SpriteCharacterAnimator.h"
#include "foundation/ui/CustomButton.h"
#include "store/floor/CustomerMessagePopper.h"
#include "store/floor/CustomerMover.h"
#include "store/floor/CustomerRouteFinder.h"
#include "store/floor/Direction.h"

namespace Korvane::Scripts::Scenes::Store {

// One visitor of the store: a buyer that walks to its table and makes one purchase step there, or
// a passer-by that crosses the street and comes in only when the player taps it.
class Customer : public CustomMonoBehaviour {
public:
    // Only customers on the street (above this world y) can be tapped.
    static constexpr float StreetY = 200.0f;

    Customer() = default;
    // A copy takes the template's parts; the visit's state starts afresh.
    Customer(const Customer& other);

    // Template parts.
    void SetParts(engine::SpriteRenderer* spriteRenderer, Common::SpriteCharacterAnimator* animator,
                  CustomerMover* mover, CustomerMessagePopper* messagePopper, UI::CustomButton* button);

    void Initialize(const MasterData::CustomerData& customer, int targetTableId, bool isFever, float warmRate,
                    CustomerRouteFinder* routeFinder);
    engine::Task<> Visit(engine::CancellationToken cancellation);

    void OnTap();
    int TargetTableId() const { return _targetTableId; }
    bool IsFever() const { return _isFever; }
    bool CanTap() const { return _canTap; }
    const MasterData::CustomerData* CustomerData() const { return _customerData; }
    CustomerMover* mover() const { return _mover.get(); }
    UI::CustomButton* button() const { return _button.get(); }

private:
    void InitializeAnimator(const MasterData::CustomerData& customer);
    void BindObservables();
    void ReserveEnterShopMessage();
    int SelectTable() const;
    void Play(Direction direction);
    void Pop(CustomerMessagePopper::Category category);

    engine::Task<> EnterShop(engine::CancellationToken cancellation);
    engine::Task<> EnterShopCalled(engine::CancellationToken cancellation);
    engine::Task<> BuyItem(engine::CancellationToken cancellation);
    engine::Task<> ExitShop(engine::CancellationToken cancellation);
    engine::Task<> Through(engine::CancellationToken cancellation);
    engine::Task<> Called(engine::CancellationToken cancellation);

    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::Ref<Common::SpriteCharacterAnimator> _animator;
    engine::Ref<CustomerMover> _mover;
    engine::Ref<CustomerMessagePopper> _messagePopper;
    engine::Ref<UI::CustomButton> _button;
    const MasterData::CustomerData* _customerData = nullptr;
    int _targetTableId = 0;
    bool _isPause = false;
    bool _isFever = false;
    bool _canTap = true;
    engine::Subject<engine::Unit> _onTap;
    engine::Ref<CustomerRouteFinder> _routeFinder;
};

} // namespace Korvane::Scripts::Scenes::Store
