/*
 * Turns the popularity of each sale into single-point pick-ups and credits the remainder directly.
 * Awake makes the pool before subscribing, so that a sale finds pick-ups to rent. Spawn then
 * prepares each one and starts its flight with a callback from ReturnOf.
 */
#include "store/floor/SalesPopularitySpawner.h"

#include <algorithm>

#include "foundation/MessageSystem.h"
#include "store/StoreSaveUtility.h"

namespace Korvane::Scripts::Scenes::Store::Popularitys {

void SalesPopularitySpawner::Awake() {
    MakePool();
    Main::MessageSystem::Receive<SalesMessage>()
        .Where([](const SalesMessage& m) { return m.Sales.Popularity.IntValue() > 0; })
        .Subscribe([this](const SalesMessage& m) { OnSalesEvent(m); })
        .AddTo(this);
}

void SalesPopularitySpawner::OnSalesEvent(const SalesMessage& message) {
    const engine::Vector3 from = OriginOf(_tableManager.get(), message);
    const engine::SortingLayer layer = LayerOf(message);
    const int points = message.Sales.Popularity.IntValue();
    // The free count is floored at zero. With 5 points and 2 free, 2 fly and the other 3 are
    // credited in one call.
    const int shown = std::min(points, std::max(FreeCount(), 0));
    for (int i = 0; i < shown; ++i) Spawn(Common::Popularity(1), from, layer);
    // The points beyond the free pick-ups are credited together.
    if (points > shown) Consume(Common::Popularity(points - shown));
}

void SalesPopularitySpawner::Spawn(Common::Popularity popularity, engine::Vector3 from, engine::SortingLayer sortingLayer) {
    SalesPopularityController* pickup = Rent();
    // With nothing to rent, the points are credited at once and no flight is shown.
    if (!pickup) {
        StoreSaveUtility::CollectPopularity(popularity);
        return;
    }
    // Target, amount and layer are set before Pop starts the flight, since a rented object may
    // carry those of an earlier one.
    pickup->Initialize(popularity, shootPoint());
    pickup->SetSortingLayer(sortingLayer);
    pickup->Pop(from, ReturnOf(pickup));
}

void SalesPopularitySpawner::Consume(Common::Popularity popularity) { StoreSaveUtility::CollectPopularity(popularity); }

} // namespace Korvane::Scripts::Scenes::Store::Popularitys
