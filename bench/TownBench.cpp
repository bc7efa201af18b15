// The town's rules a shop screen asks at every redraw: the open shops, and which recipes each
// lists, over the shipped tables at the top rank with some friendship.

#include <benchmark/benchmark.h>

#include "data/master/MD.h"
#include "data/save/Save.h"
#include "harness/EngineFixture.h"
#include "town/TownSaveUtility.h"

namespace {

using Korvane::Scripts::MasterData::MD;
using namespace Korvane::Scripts::SaveData;
using namespace Korvane::Scripts::Scenes::Common;
using Korvane::Scripts::Scenes::_03_Town::TownSaveUtility;

void BM_OpenShopsAndListedRecipes(benchmark::State& state) {
    engine::testing::TestRuntime rt;
    Save::Store().SetRank(StoreRank(7));
    for (const auto& shop : MD::Shop().GetAllData()) Save::Shops().SetFriendship(shop.Id(), ShopFriendship(2));
    for (auto _ : state) {
        int listed = 0;
        const auto shops = TownSaveUtility::GetEnabledShopDataList();
        for (const auto& recipe : MD::Recipe().GetAllData()) listed += TownSaveUtility::IsRecipeVisible(recipe) ? 1 : 0;
        benchmark::DoNotOptimize(listed);
        benchmark::DoNotOptimize(shops.data());
    }
    state.counters["recipes"] = MD::Recipe().GetDataCount();
}
BENCHMARK(BM_OpenShopsAndListedRecipes)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

// The town scene itself: the map with four pulsing shop buttons, their balloons counting down,
// the energy display and the tab bar; one frame's update plus the draw list.
#include "engine/core/GameObject.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/ui/Canvas.h"
#include "foundation/FoundationScenes.h"
#include "foundation/MessageSystem.h"
#include "foundation/ui/UiKitTemplates.h"
#include "story/TutorialPlayer.h"
#include "town/TownScene.h"
#include "town/TownSceneManager.h"
#include "town/making/MakingItemSelectWindow.h"
#include "town/making/MakingTimeSkipMessage.h"
#include "town/making/MakingWindow.h"
#include "town/recipes/RecipeListWindow.h"

namespace {

using Korvane::Scripts::Scenes::Town::TownSceneManager;

// Every shop open, each with a job running, no tutorial left to play; the town shown.
TownSceneManager* ShowBusyTown(engine::testing::TestRuntime& rt) {
    Korvane::Scripts::RegisterFoundationScenes();
    Korvane::Scripts::UI::UiKitTemplates::Register();
    Korvane::Scripts::Scenes::Town::TownScene::Register();
    TutorialPlayer::DisableTutorials();
    Save::Store().SetRank(StoreRank(7));
    for (const auto& shop : MD::Shop().GetAllData()) {
        Save::Shops().SetFirstEventPlayed(shop.Id(), true);
        Save::Shops().SetFriendship(shop.Id(), ShopFriendship(2));
        const auto* recipe = MD::Recipe().GetDataByShopId(shop.Id()).front();
        Save::ShopMaking().StartMaking(shop.Id(), recipe->ItemId(), 3, engine::TimeSpan::FromSeconds(36000));
        for (const auto* r : MD::Recipe().GetDataByShopId(shop.Id())) Save::Recipes().SetPurchased(r->Id(), true);
    }
    for (const auto& item : MD::Item().GetAllData()) Save::Items().SetStock(item.Id(), 50);
    engine::Engine::Current().scenes().LoadSceneAsync("TownScene");
    TownSceneManager* manager = nullptr;
    rt.StepUntil([&] { return (manager = engine::Engine::Current().scenes().FindFirstObjectByType<TownSceneManager>()) != nullptr; }, 60);
    rt.Step(10);
    return manager;
}

void BM_TownFrame(benchmark::State& state) {
    engine::testing::TestRuntime rt;
    ShowBusyTown(rt);
    engine::DrawListBuilder builder;
    for (auto _ : state) {
        rt.Step();
        engine::Canvas::ForceUpdateCanvases();
        benchmark::DoNotOptimize(builder.Build().commands.size());
    }
}
BENCHMARK(BM_TownFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The making window at its busiest: five skip labels rising at any time, the tool pulsing on
// every skip, the icon bobbing, the gauge following.
void BM_MakingWindowBusyFrame(benchmark::State& state) {
    engine::testing::TestRuntime rt;
    TownSceneManager* town = ShowBusyTown(rt);
    town->OpenShop(MD::Shop().GetData(1));
    rt.Step(5);
    auto* window = Korvane::Scripts::Scenes::Store::MakingWindow::Create(town->shopScreen()->transform());
    window->Open(MD::Shop().GetData(1));
    rt.Step(20);
    engine::DrawListBuilder builder;
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % 12 == 0) {
            Korvane::Scripts::Scenes::Main::MessageSystem::Publish(
                Korvane::Scripts::Scenes::Store::MakingTimeSkipMessage({0, -100}, 10, frame % 5 == 0));
            Save::ShopMaking().ProgressMaking(1, engine::TimeSpan::FromSeconds(1));
        }
        rt.Step();
        engine::Canvas::ForceUpdateCanvases();
        benchmark::DoNotOptimize(builder.Build().commands.size());
    }
}
BENCHMARK(BM_MakingWindowBusyFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Opening a window of the shop: its copy, its first frame (wake-up, list rows) and the draw list.
template <class Open>
void MeasureOpen(benchmark::State& state, Open open) {
    engine::testing::TestRuntime rt;
    TownSceneManager* town = ShowBusyTown(rt);
    // The shop's windows open over its screen, as in the game.
    town->OpenShop(MD::Shop().GetData(2));
    rt.Step(20);
    engine::DrawListBuilder builder;
    for (auto _ : state) {
        engine::GameObject* opened = open(town);
        rt.Step();
        engine::Canvas::ForceUpdateCanvases();
        benchmark::DoNotOptimize(builder.Build().commands.size());
        state.PauseTiming();
        engine::GameObject::DestroyImmediate(opened);
        rt.Step();
        state.ResumeTiming();
    }
}

void BM_OpenShopScreen(benchmark::State& state) {
    MeasureOpen(state, [](TownSceneManager* town) {
        auto* screen = Korvane::Scripts::Scenes::Town::ShopScreen::Create(town->transform());
        screen->Show(MD::Shop().GetData(1));
        return screen->gameObject();
    });
}
BENCHMARK(BM_OpenShopScreen)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_OpenItemSelectOfEightProducts(benchmark::State& state) {
    MeasureOpen(state, [](TownSceneManager* town) {
        auto* window = Korvane::Scripts::Scenes::Store::MakingItemSelectWindow::Create(town->shopScreen()->transform());
        window->Open(MD::Shop().GetData(1));
        return window->gameObject();
    });
}
BENCHMARK(BM_OpenItemSelectOfEightProducts)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_OpenRecipeList(benchmark::State& state) {
    MeasureOpen(state, [](TownSceneManager* town) {
        auto* window = Korvane::Scripts::Scenes::Store::RecipeListWindow::Create(town->shopScreen()->transform());
        window->Open(MD::Shop().GetData(1));
        return window->gameObject();
    });
}
BENCHMARK(BM_OpenRecipeList)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
