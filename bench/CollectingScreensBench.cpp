// The collecting screens: a map frame, the party window's opening and its busiest frame, and
// the result window's opening with a full bag.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "collecting/CollectingSceneManager.h"
#include "collecting/DungeonUtility.h"
#include "collecting/map/DungeonButton.h"
#include "collecting/messages/DungeonButtonSelectMessage.h"
#include "collecting/party/PartyMemberSelectWindow.h"
#include "collecting/result/CollectingResultWindow.h"
#include "data/master/MD.h"
#include "data/master/MasterDataExtensions.h"
#include "data/save/Save.h"
#include "engine/core/Engine.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/ui/Canvas.h"
#include "foundation/MessageSystem.h"
#include "foundation/SceneLoader.h"
#include "foundation/shell/ShellScenes.h"
#include "harness/EngineFixture.h"
#include "story/TutorialPlayer.h"

namespace {

using namespace Korvane::Scripts;
using SaveData::Save;
using Scenes::Common::TutorialPlayer;
using Scenes::Main::SceneLoader;

// The collecting scene at the top rank: every dungeon on the map, all of them new, money for
// any party, nine places.
struct Collecting {
    engine::testing::TestRuntime rt;
    Collecting() {
        shell_test::BootShell(rt.engine());
        for (int k = 1; k <= 22; ++k) TutorialPlayer::SetPlayed(static_cast<TutorialPlayer::TutorialKind>(k));
        Save::Log().SetGameplayCount(1);
        Save::Store().SetRank(Scenes::Common::StoreRank(7));
        Save::Store().AddMoney(Scenes::Common::Money(1'000'000));
        // Every dungeon and the hunter's bow: nine places.
        for (int id = 1; id <= 7; ++id) Save::DungeonStages().SetCleared(id, true);
        Save::Items().SetBonusEnabled(58, true);
        rt.engine().scenes().LoadSceneAsync("CollectingScene");
        rt.StepUntil([] {
            auto* m = SceneLoader::CurrentSceneManager();
            return m && m->GetSceneName() == "CollectingScene" && !SceneLoader::IsSwitching();
        }, 600);
        rt.Step(30);
    }
    Scenes::Collecting::CollectingSceneManager* manager() {
        return rt.engine().scenes().FindFirstObjectByType<Scenes::Collecting::CollectingSceneManager>();
    }
};

int DrawCommands(engine::DrawListBuilder& builder) {
    engine::Canvas::ForceUpdateCanvases();
    return static_cast<int>(builder.Build().commands.size());
}

// A map frame with seven buttons and their new marks, the panel showing again every 12 frames.
void BM_MapFrame(benchmark::State& state) {
    Collecting c;
    engine::DrawListBuilder builder;
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % 12 == 0)
            Scenes::Main::MessageSystem::Publish(Scenes::Collecting::Messages::DungeonButtonSelectMessage{1 + frame % 7});
        c.rt.Step();
        benchmark::DoNotOptimize(DrawCommands(builder));
    }
    state.counters["buttons"] = static_cast<double>(
        c.manager()->uiPanels()->GetComponentsInChildren<Scenes::Collecting::DungeonButton>(false).size());
}
BENCHMARK(BM_MapFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

Scenes::Store::PartyMemberSelectWindow* OpenPartyWindow(int dungeonId) {
    auto* window = Scenes::Store::PartyMemberSelectWindow::Create(nullptr);
    window->Open(MasterData::MasterDataExtensions::ToDungeonData(dungeonId));
    return window;
}

// Creating and opening the party window: three cells, the nine-place formation, the boss panel.
void BM_OpenPartyWindow(benchmark::State& state) {
    Collecting c;
    engine::DrawListBuilder builder;
    for (auto _ : state) {
        auto* window = OpenPartyWindow(6);
        c.rt.Step();
        benchmark::DoNotOptimize(DrawCommands(builder));
        state.PauseTiming();
        engine::GameObject::DestroyImmediate(window->gameObject());
        c.rt.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenPartyWindow)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A frame of the open party window with nine members walking and the cost pulsing.
void BM_PartyWindowFrameNineMembers(benchmark::State& state) {
    Collecting c;
    Save::Store().SubtractMoney(Save::Store().GetMoney());  // the cost pulses, out of reach
    auto* window = OpenPartyWindow(6);
    c.rt.Step(20);
    for (int i = 0; i < 9; ++i)
        window->party()->AddMember(Scenes::Collecting::CollectingPartyMemberData::Create(1 + i % 3));
    c.rt.Step(5);
    engine::DrawListBuilder builder;
    for (auto _ : state) {
        c.rt.Step();
        benchmark::DoNotOptimize(DrawCommands(builder));
    }
    state.counters["members"] = static_cast<double>(window->party()->GetMembers().size());
    state.counters["pulsing"] = window->IsCostPulsing() ? 1 : 0;
}
BENCHMARK(BM_PartyWindowFrameNineMembers)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Opening the result window with 8 kinds and 400 units, up to its first drawn frame.
void BM_OpenResultWindow400Units(benchmark::State& state) {
    Collecting c;
    // The dungeon with the longest item list.
    int dungeon = 1;
    std::size_t longest = 0;
    for (const auto& d : MasterData::MD::Dungeon().GetAllData()) {
        const auto n = Scenes::Collecting::DungeonUtility::GetDungeonItems(d).size();
        if (n > longest) longest = n, dungeon = d.Id();
    }
    const auto& stage = MasterData::MD::DungeonStage().GetData(dungeon);
    std::vector<const MasterData::ItemData*> items;
    std::vector<int> kinds;
    for (const auto& [id, rarity] :
         Scenes::Collecting::DungeonUtility::GetDungeonItems(MasterData::MasterDataExtensions::ToDungeonData(dungeon)))
        if (id != 0 && kinds.size() < 8) kinds.push_back(id);
    for (int i = 0; i < 400; ++i)
        items.push_back(&MasterData::MasterDataExtensions::ToItemData(kinds[static_cast<std::size_t>(i) % kinds.size()]));
    Scenes::Dungeon::SoldierMessageConditions conditions;
    conditions.Initialize();
    conditions.Add(Scenes::Dungeon::SoldierMessageConditions::Condition::QuestSuccess);
    const Scenes::Dungeon::PartyStatus party({1, 2, 3});
    engine::DrawListBuilder builder;
    for (auto _ : state) {
        auto* window = Scenes::_02_Collecting::Result::CollectingResultWindow::Create(nullptr);
        auto task = window->Open(items, {}, &stage, party, conditions, 2, true);
        c.rt.Step();
        benchmark::DoNotOptimize(DrawCommands(builder));
        state.PauseTiming();
        engine::GameObject::DestroyImmediate(window->gameObject());
        c.rt.Step();
        state.ResumeTiming();
    }
    state.counters["kinds"] = static_cast<double>(kinds.size());
}
BENCHMARK(BM_OpenResultWindow400Units)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
