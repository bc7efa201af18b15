/*
 * Builds a store scene through the engine's static calls and keeps it under a steady load, so that
 * different benchmarks can time the same kind of frame. The constructor prepares the save first,
 * then makes camera, canvas, displays and tables, and last the floor, which takes pointers to some
 * of those. TopUp compares what is out with fixed targets and makes up the difference through
 * messages; PeakFrames calls it between timed frames. Everything works on the shared Save and the
 * running engine, so make the TestRuntime before the BusyStore, as the benchmarks do.
 */
#pragma once

// A store as the scene lays it out, at its busiest, for the floor's and the store's benchmarks.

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
#include "foundation/MessageSystem.h"
#include "foundation/audio/MarquetAudioManager.h"
#include "foundation/status/StatusDisplayers.h"
#include "foundation/ui/TemplateLayout.h"
#include "foundation/ui/UiKitTemplates.h"
#include "store/CustomerSpawnRequestMessage.h"
#include "store/ItemTable.h"
#include "store/ItemTableManager.h"
#include "store/SalesMessage.h"
#include "store/StoreSaveUtility.h"
#include "store/floor/FloorTemplates.h"
#include "harness/EngineFixture.h"
#include "story/TutorialPlayer.h"

namespace store_bench {

using Korvane::Scripts::MasterData::MD;
using Korvane::Scripts::SaveData::Save;
using namespace Korvane::Scripts::Scenes::Common;
using Korvane::Scripts::Scenes::Main::MessageSystem;
namespace Store = Korvane::Scripts::Scenes::Store;
using Store::FloorTemplates;

// Passed to Step in place of measured time, so sixty steps are one simulated second however long
// they take to run.
constexpr double Dt = 1.0 / 60.0;

// A store as the scene lays it out, fever on at rank 7 with six selling tables.
struct BusyStore {
    // The save is loaded before anything is set, so that loading can't undo the rank, table level
    // and items given below. With fever false the rest of the store is built the same way.
    explicit BusyStore(bool fever = true) {
        Save::DoLoad();
        TutorialPlayer::SetPlayed(TutorialPlayer::TutorialKind::TutorialFinish);
        Save::Store().SetRank(StoreRank(7));
        Save::Store().SetTableLevel(TableLevel(6));
        Store::StoreSaveUtility::ResetBonusCustomerCoolTime();
        // A fixed seed makes draws from the Common category start from the same state in each run,
        // which keeps timings comparable.
        Random::ResetCategoryState(Random::Category::Common, 11);
        for (int t = 1; t <= 6; ++t) Save::StoreTables().SetItem(t, 1, 999, 1);
        if (fever) Store::StoreSaveUtility::StartFever();
        Korvane::Scripts::UI::UiKitTemplates::Register();
        auto* cameraGo = engine::GameObject::Create("Main Camera");
        cameraGo->SetTag(engine::Camera::MainCameraTag);
        cameraGo->transform()->SetPosition({0, 0, -10});
        auto* camera = cameraGo->AddComponent<engine::Camera>();
        Audio::MarquetAudioManager::Create();
        canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
        canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(camera);
        // The lambda copies the canvas pointer when it is made, so canvas must be assigned by now.
        // Its three labels share one height and differ only in x.
        auto label = [on = canvas](const char* name, float x) {
            auto* go = engine::GameObject::Create(name, on->transform());
            Korvane::Scripts::UI::TemplateLayout::Rect(go, {200, 50}, {x, 596});
            return Korvane::Scripts::UI::TemplateLayout::Text(go, 30, engine::Color::white(), false);
        };
        // The money label is needed only here, while the popularity and energy labels are kept in
        // variables because BuildFloor takes their transforms.
        engine::GameObject::Create("Money", canvas->transform())->AddComponent<WalletDisplayer>()->SetLabel(label("M", -235));
        auto* popularity = label("P", 0);
        engine::GameObject::Create("Popularity", canvas->transform())->AddComponent<PopularityDisplayer>()->SetLabel(popularity);
        auto* energy = label("E", 235);
        engine::GameObject::Create("Energy", canvas->transform())->AddComponent<EnergyDisplayer>()->SetLabel(energy);

        auto* root = engine::GameObject::Create("Tables");
        // The root stays inactive until all six tables have their ids and the manager has been
        // added, so none of them is active half set up.
        root->SetActive(false);
        for (int id = 1; id <= 6; ++id) {
            auto* go = engine::GameObject::Create("Table", root->transform());
            // Odd ids go left and even ids right, two to a row, and integer division gives the
            // row: ids 1 and 2 are at y -40, ids 5 and 6 at -40 - 150 * 2 = -340.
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

    // Adds the amounts to the holder before publishing, so a listener that reads the holder during
    // the message finds them there. Both must be given the same figures.
    void Sell(int money, int popularity, int energy) {
        Save::SalesHolder().AddMoney(Money(money));
        Save::SalesHolder().AddPopularity(Popularity(popularity));
        Save::SalesHolder().AddEnergy(Energy(energy));
        MessageSystem::Publish(Store::SalesMessage::Create(Store::Sales(Money(money), Popularity(popularity), Energy(energy)),
                                                           3, Store::SalesMessage::SituationKind::AtStore));
    }

    // Counts the customers in the hierarchy afresh at each call. TopUp loops on this number
    // without stepping a frame, so its spawn requests must take effect while they are being
    // published.
    int Visitors() const {
        return static_cast<int>(floor.customerSpawner->gameObject()->GetComponentsInChildren<Store::Customer>(false).size());
    }

    // Back to the peak: forty visitors, fifty coins and fifty of each pick-up out.
    void TopUp() {
        while (Visitors() < 40) MessageSystem::Publish(Store::CustomerSpawnRequestMessage{});
        // One sale of 11725 is made when fewer than fifty coins are out; the count is not checked
        // again until the next top-up.
        if (floor.coinSpawner->SpawnCount() < 50) Sell(2345 * 5, 0, 0);
        // The shortfall itself is the amount sold: with 42 popularity and 50 energy out, one sale
        // of 8 and 0 follows. Its money is 0, so coins are handled only by the line above.
        const int popularity = 50 - floor.popularitySpawner->SpawnCount();
        const int energy = 50 - floor.energySpawner->SpawnCount();
        if (popularity > 0 || energy > 0) Sell(0, popularity, energy);
    }

    engine::Canvas* canvas = nullptr;
    // Kept so that a benchmark can build a new floor around the same tables, as
    // BM_PoolFillingFrame does when it replaces the floor member.
    Store::ItemTableManager* tables = nullptr;
    FloorTemplates::Floor floor;
};

// The timed frames: each tops the store back up untimed, steps one frame and builds its draw
// list. Gives the last frame's number of draws.
inline size_t PeakFrames(benchmark::State& state, engine::testing::TestRuntime& rt, BusyStore& store) {
    engine::DrawListBuilder builder;
    size_t commands = 0;
    for (auto _ : state) {
        // Selling and spawning are left out of the time, but what they put into the scene is
        // updated and drawn in the timed part that follows.
        state.PauseTiming();
        store.TopUp();
        state.ResumeTiming();
        rt.Step(1, Dt);
        // Built after the step, so the list shows the state that step left. Each frame overwrites
        // the count, which stays 0 if no frame ran.
        commands = builder.Build().commands.size();
    }
    return commands;
}

} // namespace store_bench
