// The store floor's peak fever frame with everything the store adds on top: the adviser dancing,
// the six badges shining and the four interior pieces in their bought looks.
#include <benchmark/benchmark.h>

#include "BusyStore.h"
#include "engine/render/DrawListBuilder.h"
#include "harness/EngineFixture.h"
#include "store/StoreScene.h"
#include "store/adviser/AdviserTemplates.h"
#include "store/adviser/StoreAdviser.h"
#include "store/badges/BadgeCase.h"
#include "store/badges/BadgeTemplates.h"
#include "store/interiors/InteriorTemplates.h"
#include "store/interiors/StoreInteriorChoice.h"
#include "store/floor/CustomerMessagePopper.h"

namespace {

using namespace store_bench;
using Store::StoreScene;

void BM_PeakStoreFrameWithAdviserBadgesAndPieces(benchmark::State& state) {
    engine::testing::TestRuntime rt;
    BusyStore store;
    for (const auto& row : MD::Interior().GetAllData()) {
        if (row.No() != 6) continue;
        Save::StoreInteriors().SetBoughtFlag(row.Id(), true);
        Store::StoreInteriorChoice::Choose(row);
    }
    Store::AdviserTemplates::Register();
    auto* world = engine::GameObject::Create("Store")->transform();
    Store::InteriorTemplates::BuildPieces(world, {StoreScene::WallPosition, StoreScene::FloorPosition,
                                                  StoreScene::MatTopPosition, StoreScene::MatBottomPosition,
                                                  StoreScene::FurniturePosition});
    // Entering during the fever she dances at once.
    Store::StoreAdviser* adviser = Store::AdviserTemplates::BuildAdviser(world, StoreScene::AdviserPosition);
    Store::BadgeCase* badges = Store::BadgeTemplates::BuildBadgeCase(store.canvas->transform(), {40, 420});
    rt.Step(60, Dt);  // the pools are full, the badges' flash is over
    const size_t commands = PeakFrames(state, rt, store);
    if (!adviser->IsDancing()) state.SkipWithError("the adviser is not dancing");
    int shown = 0;
    for (int id = 1; id <= 6; ++id) shown += badges->badgeImage(id)->gameObject()->activeInHierarchy() ? 1 : 0;
    state.counters["badges"] = shown;
    state.counters["visitors"] = store.Visitors();
    state.counters["balloons"] = Store::CustomerMessagePopper::MessageCount();
    state.counters["draws"] = static_cast<double>(commands);
}
BENCHMARK(BM_PeakStoreFrameWithAdviserBadgesAndPieces)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(600)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
