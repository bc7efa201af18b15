// The store floor at its busiest: a fever frame at rank 7 with forty visitors, three balloons and
// fifty of each pick-up in flight; one visitor made; a sale turned into coins; a pool-filling frame.

#include <benchmark/benchmark.h>

#include <vector>

#include "data/master/MD.h"
#include "data/rules/Random.h"
#include "data/save/Save.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "foundation/AddressableManager.h"
#include "foundation/MessageSystem.h"
#include "foundation/audio/MarquetAudioManager.h"
#include "foundation/status/StatusDisplayers.h"
#include "foundation/ui/TemplateLayout.h"
#include "foundation/ui/UiKitTemplates.h"
#include "harness/EngineFixture.h"
#include "store/CustomerSpawnRequestMessage.h"
#include "store/ItemTable.h"
#include "store/ItemTableManager.h"
#include "store/SalesMessage.h"
#include "store/StoreSaveUtility.h"
#include "store/floor/CustomerMessagePopper.h"
#include "store/floor/FloorTemplates.h"
#include "story/TutorialPlayer.h"

namespace {

using Korvane::Scripts::MasterData::MD;
using Korvane::Scripts::SaveData::Save;
using namespace Korvane::Scripts::Scenes::Common;
using Korvane::Scripts::Scenes::Main::MessageSystem;
namespace Store = Korvane::Scripts::Scenes::Store;
using Store::FloorTemplates;

constexpr double Dt = 1.0 / 60.0;

// A store as the scene lays it out, fever on at rank 7 with six selling tables.
struct BusyStore {
    explicit BusyStore(bool fever = true) {
        Save::DoLoad();
        TutorialPlayer::SetPlayed(TutorialPlayer::TutorialKind::TutorialFinish);
        Save::Store().SetRank(StoreRank(7));
        Save::Store().SetTableLevel(TableLevel(6));
        Store::StoreSaveUtility::ResetBonusCustomerCoolTime();
        Random::ResetCategoryState(Random::Category::Common, 11);
        for (int t = 1; t <= 6; ++t) Save::StoreTables().SetItem(t, 1, 999, 1);
        if (fever) Store::StoreSaveUtility::StartFever();
        Korvane::Scripts::UI::UiKitTemplates::Register();
        auto* cameraGo = engine::GameObject::Create("Main Camera");
        cameraGo->SetTag(engine::Camera::MainCameraTag);
        cameraGo->transform()->SetPosition({0, 0, -10});
        auto* camera = cameraGo->AddComponent<engine::Camera>();
        Audio::MarquetAudioManager::Create();
        auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
        canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(camera);
        auto label = [canvas](const char* name, float x) {
            auto* go = engine::GameObject::Create(name, canvas->transform());
            Korvane::Scripts::UI::TemplateLayout::Rect(go, {200, 50}, {x, 596});
            return Korvane::Scripts::UI::TemplateLayout::Text(go, 30, engine::Color::white(), false);
        };
        engine::GameObject::Create("Money", canvas->transform())->AddComponent<WalletDisplayer>()->SetLabel(label("M", -235));
        auto* popularity = label("P", 0);
        engine::GameObject::Create("Popularity", canvas->transform())->AddComponent<PopularityDisplayer>()->SetLabel(popularity);
        auto* energy = label("E", 235);
        engine::GameObject::Create("Energy", canvas->transform())->AddComponent<EnergyDisplayer>()->SetLabel(energy);

        auto* root = engine::GameObject::Create("Tables");
        root->SetActive(false);
        for (int id = 1; id <= 6; ++id) {
            auto* go = engine::GameObject::Create("Table", root->transform());
            go->transform()->SetPosition({id % 2 ? -160.0f : 160.0f, -40.0f - 150.0f * static_cast<float>((id - 1) / 2), 0});
            go->AddComponent<Store::ItemTable>()->SetTableId(id);
        }
        tables = root->AddComponent<Store::ItemTableManager>();
        root->SetActive(true);
        FloorTemplates::Layout layout;
        layout.rightExit = {420, 280, 0};
        layout.leftExit = {-420, 280, 0};
        layout.shopEnter = {-30, 190, 0};
        layout.shopExit = {30, 190, 0};
        layout.tableFront1 = layout.tableFront2 = {0, -430, 0};
        layout.dropArea = {-300, -498, 600, 48};
        floor = FloorTemplates::BuildFloor(nullptr, tables, layout, popularity->transform(), energy->transform());
    }

    void Sell(int money, int popularity, int energy) {
        Save::SalesHolder().AddMoney(Money(money));
        Save::SalesHolder().AddPopularity(Popularity(popularity));
        Save::SalesHolder().AddEnergy(Energy(energy));
        MessageSystem::Publish(Store::SalesMessage::Create(Store::Sales(Money(money), Popularity(popularity), Energy(energy)),
                                                           3, Store::SalesMessage::SituationKind::AtStore));
    }

    int Visitors() const {
        return static_cast<int>(floor.customerSpawner->gameObject()->GetComponentsInChildren<Store::Customer>(false).size());
    }

    // Back to the peak: forty visitors, fifty coins and fifty of each pick-up out.
    void TopUp() {
        while (Visitors() < 40) MessageSystem::Publish(Store::CustomerSpawnRequestMessage{});
        if (floor.coinSpawner->SpawnCount() < 50) Sell(2345 * 5, 0, 0);
        const int popularity = 50 - floor.popularitySpawner->SpawnCount();
        const int energy = 50 - floor.energySpawner->SpawnCount();
        if (popularity > 0 || energy > 0) Sell(0, popularity, energy);
    }

    Store::ItemTableManager* tables = nullptr;
    FloorTemplates::Floor floor;
};

void BM_PeakStoreFrame(benchmark::State& state) {
    engine::testing::TestRuntime rt;
    BusyStore store;
    rt.Step(60, Dt);  // the pools are full
    engine::DrawListBuilder builder;
    size_t commands = 0;
    for (auto _ : state) {
        state.PauseTiming();
        store.TopUp();
        state.ResumeTiming();
        rt.Step(1, Dt);
        commands = builder.Build().commands.size();
    }
    state.counters["visitors"] = store.Visitors();
    state.counters["coins"] = store.floor.coinSpawner->SpawnCount();
    state.counters["balloons"] = Store::CustomerMessagePopper::MessageCount();
    state.counters["draws"] = static_cast<double>(commands);
}
BENCHMARK(BM_PeakStoreFrame)->Unit(benchmark::kMicrosecond)->Iterations(600)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_CustomerCreatedAndInitialised(benchmark::State& state) {
    engine::testing::TestRuntime rt;
    BusyStore store(false);
    rt.Step(2, Dt);
    const auto* prefab = Korvane::Scripts::Utility::AddressableManager::LoadPrefab<Store::Customer>(FloorTemplates::CustomerPath);
    const auto& data = MD::Customer().GetData(3);
    auto* parent = engine::GameObject::Create("Visitors");
    for (auto _ : state) {
        auto* customer = engine::GameObject::Instantiate(*prefab, parent->transform());
        customer->Initialize(data, 2, false, 1.5f, store.floor.routeFinder);
        state.PauseTiming();
        engine::GameObject::DestroyImmediate(customer->gameObject());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CustomerCreatedAndInitialised)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// One sale's coins with a warm pool; the coins are picked and back in the pool before the next.
void BM_SaleIntoCoins(benchmark::State& state) {
    engine::testing::TestRuntime rt;
    BusyStore store(false);
    Store::FloorTemplates::Floor& floor = store.floor;
    engine::GameObject::Destroy(floor.customerSpawner->gameObject());
    rt.Step(60, Dt);
    const int money = static_cast<int>(state.range(0));
    const auto message = Store::SalesMessage::Create(Store::Sales(Money(money), Popularity(0), Energy(0)), 2,
                                                     Store::SalesMessage::SituationKind::AtStore);
    for (auto _ : state) {
        state.PauseTiming();
        Save::SalesHolder().AddMoney(Money(money));
        state.ResumeTiming();
        floor.coinSpawner->OnSalesEvent(message);
        state.PauseTiming();
        for (auto* coin : floor.coinSpawner->coinDropRect()->gameObject()->GetComponentsInChildren<Store::Coins::SalesCoinController>(false))
            floor.coinCollector->Collect(coin, false);
        rt.Step(60, Dt);
        state.ResumeTiming();
        if (floor.coinSpawner->SpawnCount() != 0) {
            state.SkipWithError("coins still out");
            break;
        }
    }
}
BENCHMARK(BM_SaleIntoCoins)->Arg(2345)->Arg(46'080'000)->Unit(benchmark::kMicrosecond)->Iterations(200)->Repetitions(5)->ReportAggregatesOnly(true);

// A frame of a newly opened store while its three pools each make one object.
void BM_PoolFillingFrame(benchmark::State& state) {
    engine::testing::TestRuntime rt;
    BusyStore store(false);
    engine::GameObject::Destroy(store.floor.customerSpawner->gameObject());
    rt.Step(2, Dt);
    int frames = 2;
    for (auto _ : state) {
        rt.Step(1, Dt);
        if (++frames >= 50) {
            state.PauseTiming();
            engine::GameObject::Destroy(store.floor.coinSpawner->transform()->parent()->gameObject());
            rt.Step(1, Dt);
            store.floor = FloorTemplates::BuildFloor(nullptr, store.tables, {}, nullptr, nullptr);
            engine::GameObject::Destroy(store.floor.customerSpawner->gameObject());
            rt.Step(2, Dt);
            frames = 2;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_PoolFillingFrame)->Unit(benchmark::kMicrosecond)->Iterations(480)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
