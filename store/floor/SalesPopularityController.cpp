/*
 * Holds a popularity amount during a flight and credits it through the callback given to Fly. The
 * amount is read when that callback runs, so Initialize must come before Pop.
 */
#include "store/floor/SalesPopularityController.h"

#include <utility>

#include "store/StoreSaveUtility.h"

namespace Korvane::Scripts::Scenes::Store::Popularitys {

void SalesPopularityController::Initialize(Common::Popularity popularity, engine::Transform* shootPoint) {
    _salesPopularity = popularity;
    Reset(shootPoint);
}

void SalesPopularityController::Pop(engine::Vector3 from, std::function<void()> onCollected) {
    // Lets the callback do nothing if the pick-up was destroyed first.
    engine::Ref<SalesPopularityController> self = this;
    Fly(from, std::move(onCollected), [self] {
        if (self) self->SaveToStore();
    });
}

void SalesPopularityController::SaveToStore() { StoreSaveUtility::CollectPopularity(_salesPopularity); }

} // namespace Korvane::Scripts::Scenes::Store::Popularitys
