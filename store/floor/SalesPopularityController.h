/*
 * Adds a popularity amount to the shared flying pick-up and defines the pool type for it. Each
 * flight needs Initialize and then Pop, as a pooled object keeps its former amount until it is set
 * again.
 */
#pragma once

#include "data/rules/Popularity.h"
#include "engine/core/Math.h"
#include "store/floor/FlyingPickup.h"

namespace Korvane::Scripts::Scenes::Store::Popularitys {

// One popularity point flying from a table to the popularity display.
class SalesPopularityController : public FlyingPickup {
public:
    void Initialize(Common::Popularity popularity, engine::Transform* shootPoint);
    void Pop(engine::Vector3 from, std::function<void()> onCollected);
    // Credits the stored amount on every call, so it should run once per flight.
    void SaveToStore();
    Common::Popularity Value() const { return _salesPopularity; }

private:
    Common::Popularity _salesPopularity;
};

} // namespace Korvane::Scripts::Scenes::Store::Popularitys

#include "store/floor/CopyPool.h"

namespace Korvane::Scripts::Scenes::Store::Popularitys {
using SalesPopularityPool = CopyPool<SalesPopularityController>;
} // namespace Korvane::Scripts::Scenes::Store::Popularitys
