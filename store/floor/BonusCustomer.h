#pragma once

#include <vector>

#include "data/master/CustomerData.h"
#include "engine/core/Object.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/animation/SpriteCharacterAnimator.h"
#include "store/floor/CustomerMessagePopper.h"
#include "store/floor/CustomerMover.h"
#include "store/floor/CustomerRouteFinder.h"

namespace Korvane::Scripts::Scenes::Store {

// The visitor who buys in bulk: it stops at every enabled table in turn, buys a quick burst of
// units at each that holds goods, and leaves. It cannot be tapped.
class BonusCustomer : public CustomMonoBehaviour {
public:
    // Where its balloons show: stepping into the store, and heading out past the table rows.
    static constexpr float EnterY = 200.0f;
    static constexpr float ExitY = -50.0f;

    BonusCustomer() = default;
    BonusCustomer(const BonusCustomer& other)
        : CustomMonoBehaviour(other), _animator(other._animator), _mover(other._mover),
          _messagePopper(other._messagePopper) {}

    void SetParts(Common::SpriteCharacterAnimator* animator, CustomerMover* mover, CustomerMessagePopper* messagePopper);

    // The first customer row of category 6, or null when the customer table has none.
    static const MasterData::CustomerData* FindCharacter();
    // Units bought at one table and the gap between them.
    static int UnitsPerTable();
    static float GapBetweenUnits();

    // `character` is FindCharacter's row.
    void Initialize(const MasterData::CustomerData& character, std::vector<int> targetTableIds, bool isFever,
                    float warmRate, CustomerRouteFinder* routeFinder);
    engine::Task<> Visit(engine::CancellationToken cancellation);

    const std::vector<int>& TargetTableIds() const { return _targetTableIds; }
    CustomerMover* mover() const { return _mover.get(); }

private:
    void BindObservables();
    void ReserveEnterShopMessage();
    void ReserveExitShopMessage();
    engine::Task<> EnterShop(engine::CancellationToken cancellation);
    engine::Task<> BuyItems(engine::CancellationToken cancellation);
    engine::Task<> BuyItem(int tableId, engine::CancellationToken cancellation);
    engine::Task<> ExitShop(engine::CancellationToken cancellation);
    engine::Task<> Through(engine::CancellationToken cancellation);

    engine::Ref<Common::SpriteCharacterAnimator> _animator;
    engine::Ref<CustomerMover> _mover;
    engine::Ref<CustomerMessagePopper> _messagePopper;
    const MasterData::CustomerData* _customerData = nullptr;
    std::vector<int> _targetTableIds;
    bool _isPause = false;
    engine::Ref<CustomerRouteFinder> _routeFinder;
};

} // namespace Korvane::Scripts::Scenes::Store
