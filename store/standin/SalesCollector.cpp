/*
 * Listens for sales messages from Awake on and passes each one's money, popularity and energy to
 * the store's save rules, keeping no state of its own between messages.
 */
#include "store/standin/SalesCollector.h"

#include "foundation/MessageSystem.h"
#include "store/SalesMessage.h"
#include "store/StoreSaveUtility.h"

namespace Korvane::Scripts::Scenes::Store::StandIn {

void SalesCollector::Awake() {
    Main::MessageSystem::Receive<SalesMessage>()
        .Subscribe([](const SalesMessage& m) {
            StoreSaveUtility::CollectSales(m.Sales.Money);
            StoreSaveUtility::CollectPopularity(m.Sales.Popularity);
            StoreSaveUtility::CollectEnergy(m.Sales.Energy, false);
        })
        .AddTo(this);
}

} // namespace Korvane::Scripts::Scenes::Store::StandIn
