/*
 * Receives sales, splits their money into coin kinds and throws pooled coins from the sale's table
 * to random points of the drop area. _spawnCount tracks the coins in flight or on the floor and
 * caps them at SpawnCountMax. A thrown coin gives back its place through the callback passed to
 * Pop, while money that finds no place goes directly to StoreSaveUtility. SetParts has to come
 * before Awake, which builds the pool from those parts.
 */
#include "store/floor/SalesCoinSpawner.h"

#include <algorithm>
#include <cstdint>

#include "data/rules/Random.h"
#include "foundation/MessageSystem.h"
#include "store/StoreSaveUtility.h"
#include "store/floor/SpawnCoinTypeCalculator.h"

namespace Korvane::Scripts::Scenes::Store::Coins {

namespace {

using Common::Random;
constexpr auto Common_ = Random::Category::Common;

} // namespace

void SalesCoinSpawner::SetParts(const SalesCoinController* coinOriginal, ItemTableManager* tableManager,
                                engine::RectTransform* coinDropRect, SalesCoinCollector* coinCollector) {
    _coinOriginal = coinOriginal;
    _tableManager = tableManager;
    _coinDropRect = coinDropRect;
    _coinCollector = coinCollector;
}

void SalesCoinSpawner::Awake() {
    // The pool must exist before the subscription, since a sale arriving without one would have
    // its coins credited instead of thrown.
    Initialize();
    Main::MessageSystem::Receive<SalesMessage>()
        .Where([](const SalesMessage& m) { return m.Sales.Money.IntValue() > 0; })
        .Subscribe([this](const SalesMessage& m) { OnSalesEvent(m); })
        .AddTo(this);
}

void SalesCoinSpawner::Initialize() {
    _coinPool = std::make_unique<SalesCoinPool>(_coinOriginal, _coinDropRect ? _coinDropRect->transform() : transform());
    _coinPool->PreloadAsync(SpawnCountMax, 1).AddTo(this);
    _spawnCount = 0;
}

int SalesCoinSpawner::PooledCount() const { return _coinPool ? static_cast<int>(_coinPool->Count()) : 0; }

void SalesCoinSpawner::OnSalesEvent(const SalesMessage& message) {
    const engine::Vector3 from = _tableManager ? _tableManager->GetTablePoint(message.TableId) : engine::Vector3{};
    const auto split = SpawnCoinTypeCalculator::Count(message.Sales.Money);
    int index = 0;
    // Sums the value of coins that get no place. With all 50 places taken, one silver coin adds 1
    // * 50 = 50.
    int64_t unshown = 0;
    for (size_t kind = 0; kind < split.counts.size(); ++kind) {
        const SalesCoinType type = SpawnCoinTypeCalculator::Split::Order[kind];
        int32_t n = split.counts[kind];
        // Coins beyond the free places are credited together, as one by one they would all be.
        while (n > 0 && _spawnCount < SpawnCountMax) {
            Spawn(type, from, index++);
            --n;
        }
        unshown += static_cast<int64_t>(n) * SpawnCoinTypeCalculator::ValueOf(type);
    }
    if (unshown > 0)
        StoreSaveUtility::CollectSales(Common::Money(static_cast<int32_t>(std::min<int64_t>(unshown, INT32_MAX))));
}

// The rectangle is local, so its edges are shifted by the area's position; rotation and scale play
// no part. Without an area the target is the origin.
engine::Vector3 SalesCoinSpawner::DrawTarget() const {
    if (!_coinDropRect) return {};
    const engine::Rect r = _coinDropRect->rect();
    const engine::Vector3 at = _coinDropRect->transform()->position();
    const float x = Random::MakeValueRange(r.xMin() + at.x, r.xMax() + at.x, Common_);
    const float y = Random::MakeValueRange(r.yMin() + at.y, r.yMax() + at.y, Common_);
    return {x, y, 0};
}

void SalesCoinSpawner::Spawn(SalesCoinType type, engine::Vector3 from, int index) {
    // Direct callers can arrive with no free place, so the coin's value is credited rather than
    // lost.
    if (_spawnCount >= SpawnCountMax || !_coinPool || !_coinOriginal) {
        Consume(type);
        return;
    }
    SalesCoinController* coin = _coinPool->Rent();
    coin->Initialize(type, _coinCollector.get());
    const engine::Vector3 target = DrawTarget();
    // Counted before Pop, so the callback's decrement always has a matching increment.
    _spawnCount += 1;
    engine::Ref<SalesCoinSpawner> self = this;
    engine::Ref<SalesCoinController> rented = coin;
    coin->Pop(from, target, index, [self, rented] {
        if (!self) return;
        // Even if the coin object is gone, the count below still drops and the place is freed.
        if (rented) self->_coinPool->Return(rented.get());
        self->_spawnCount -= 1;
    });
}

void SalesCoinSpawner::Consume(SalesCoinType type) {
    StoreSaveUtility::CollectSales(Common::Money(SpawnCoinTypeCalculator::ValueOf(type)));
}

} // namespace Korvane::Scripts::Scenes::Store::Coins
