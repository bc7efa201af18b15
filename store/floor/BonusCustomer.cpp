/*
 * Runs one visit of the bulk buyer as a chain of awaited steps: Initialize stores the row, tables
 * and route finder and binds the subscriptions, then Visit walks in, sells at the tables in list
 * order and walks out. With no target tables it only passes through. The balloons run beside the
 * walk as one-shot checks on the customer's height. Initialize must come before Visit, which uses
 * the route finder and the mover without a check.
 */
#include "store/floor/BonusCustomer.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "data/master/MD.h"
#include "data/rules/SaveUtility.h"
#include "data/save/Save.h"
#include "engine/rx/Timers.h"
#include "foundation/MessageSystem.h"
#include "store/OnPauseMessage.h"
#include "store/OnResumeMessage.h"
#include "store/SalesMessage.h"
#include "store/SellingTables.h"
#include "store/StoreSaveUtility.h"

namespace Korvane::Scripts::Scenes::Store {

namespace {

using Common::CharacterAnimatorState;
using Main::MessageSystem;
using SaveData::Save;

CharacterAnimatorState WalkOf(Direction direction) {
    switch (direction) {
    case Direction::Up: return CharacterAnimatorState::WalkUp;
    case Direction::Down: return CharacterAnimatorState::WalkDown;
    case Direction::Left: return CharacterAnimatorState::WalkLeft;
    case Direction::Right: return CharacterAnimatorState::WalkRight;
    }
    // Reached only by a value outside the four directions, such as one cast from an integer.
    throw std::out_of_range("direction: " + std::to_string(static_cast<int>(direction)));
}

} // namespace

void BonusCustomer::SetParts(Common::SpriteCharacterAnimator* animator, CustomerMover* mover,
                             CustomerMessagePopper* messagePopper) {
    _animator = animator;
    _mover = mover;
    _messagePopper = messagePopper;
}

const MasterData::CustomerData* BonusCustomer::FindCharacter() {
    for (const auto& row : MasterData::MD::Customer().GetAllData())
        if (row.Category() == 6) return &row;
    return nullptr;
}

int BonusCustomer::UnitsPerTable() { return 3 * Main::SaveUtility::GetBonusCustomerMultiplier(); }

// Spreads a burst over 0.6 s but keeps at least 0.1 s between units: 3 units give 0.2 s and 6 give
// 0.1 s, while 12 would give 0.05 s and are held at 0.1 s.
float BonusCustomer::GapBetweenUnits() { return std::max(0.6f / static_cast<float>(UnitsPerTable()), 0.1f); }

void BonusCustomer::Initialize(const MasterData::CustomerData& character, std::vector<int> targetTableIds, bool isFever,
                               float warmRate, CustomerRouteFinder* routeFinder) {
    if (_animator) _animator->SetSpritesByCharacterId(character.CharacterId());
    if (_messagePopper) _messagePopper->Initialize(character);
    // Only the address is kept, so the row must outlive the visit.
    _customerData = &character;
    _targetTableIds = std::move(targetTableIds);
    _routeFinder = routeFinder;
    if (_mover) {
        _mover->SetSpeedMultiplier(isFever ? 3.0f : 1.0f);
        _mover->SetPrewarmRate(warmRate);
    }
    BindObservables();
}

void BonusCustomer::BindObservables() {
    if (_mover) {
        _mover->CurrentDirection()
            .Subscribe([this](Direction d) {
                const CharacterAnimatorState state = WalkOf(d);
                if (_animator) _animator->Play(state);
            })
            .AddTo(this);
    }
    MessageSystem::Receive<OnPauseMessage>().Subscribe([this](const OnPauseMessage&) { _isPause = true; }).AddTo(this);
    MessageSystem::Receive<OnResumeMessage>().Subscribe([this](const OnResumeMessage&) { _isPause = false; }).AddTo(this);
}

engine::Task<> BonusCustomer::Visit(engine::CancellationToken cancellation) {
    if (_targetTableIds.empty()) {
        co_await Through(cancellation);
        co_return;
    }
    ReserveEnterShopMessage();
    co_await EnterShop(cancellation);
    co_await BuyItems(cancellation);
    co_await ExitShop(cancellation);
}

void BonusCustomer::ReserveEnterShopMessage() {
    // Fires once, in the first update that finds the customer at y 200 or lower, while EnterShop
    // is still walking.
    engine::EveryUpdate()
        .Where([this](int64_t) { return transform()->position().y <= EnterY; })
        .First()
        .Subscribe([this](int64_t) {
            if (_messagePopper) _messagePopper->Pop(CustomerMessagePopper::Category::Enter);
        })
        .AddTo(this);
}

void BonusCustomer::ReserveExitShopMessage() {
    // Reserved as the way out begins and not earlier: on the way in y is already above -50, and
    // the balloon would pop at once.
    engine::EveryUpdate()
        .Where([this](int64_t) { return transform()->position().y >= ExitY; })
        .First()
        .Subscribe([this](int64_t) {
            if (_messagePopper) _messagePopper->Pop(CustomerMessagePopper::Category::Buy);
        })
        .AddTo(this);
}

engine::Task<> BonusCustomer::EnterShop(engine::CancellationToken cancellation) {
    const auto route = _routeFinder->FindEnterRoute(_targetTableIds.front());
    // Puts the customer on the route's first point before the walk starts, so the route must not
    // be empty.
    transform()->SetPosition(route.front());
    co_await _mover->Move(route, cancellation);
}

engine::Task<> BonusCustomer::BuyItems(engine::CancellationToken cancellation) {
    for (const int tableId : _targetTableIds) {
        co_await _mover->Move(_routeFinder->FindTableRoute(tableId), cancellation);
        co_await BuyItem(tableId, cancellation);
    }
}

engine::Task<> BonusCustomer::BuyItem(int tableId, engine::CancellationToken cancellation) {
    if (_animator) _animator->Play(CharacterAnimatorState::WalkDown);
    co_await engine::Delay(StoreSaveUtility::IsFever() ? 0.5 : 1.0, cancellation);
    // Asked again before each unit, because the stock can run out in the middle of a burst.
    auto holdsItem = [tableId] {
        return SellingTables::ItemOf(tableId) != nullptr && Save::StoreTables().GetItem(tableId).second > 0;
    };
    // An empty table or a pause at this moment skips only this table; BuyItems then walks on to
    // the next.
    if (!holdsItem() || _isPause) co_return;
    const int units = UnitsPerTable();
    const float gap = GapBetweenUnits();
    for (int i = 0; i < units && holdsItem(); ++i) {
        // Sells one unit per round, so each has its own message and gap; if 3 are wanted and the
        // stock is gone after 2, the loop ends there.
        const Sales sales = StoreSaveUtility::AttemptToSellFromTable(*_customerData, tableId, 1, false, true);
        MessageSystem::Publish(SalesMessage::Create(sales, tableId, SalesMessage::SituationKind::AtStore));
        // The message above goes out even when the sale brought no money, but the log counts only
        // sales that brought at least 1.
        if (sales.Money.IntValue() >= 1) Save::Log().AddBonusCharacterSaleCount(1);
        co_await engine::Delay(gap, cancellation);
    }
}

engine::Task<> BonusCustomer::ExitShop(engine::CancellationToken cancellation) {
    ReserveExitShopMessage();
    co_await _mover->Move(_routeFinder->FindExitRoute(_targetTableIds.back()), cancellation);
}

engine::Task<> BonusCustomer::Through(engine::CancellationToken cancellation) {
    const auto route = _routeFinder->FindThroughRoute();
    transform()->SetPosition(route.front());
    co_await _mover->Move(route, cancellation);
}

} // namespace Korvane::Scripts::Scenes::Store
