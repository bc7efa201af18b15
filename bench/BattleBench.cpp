// The battle at its heaviest: one battle stage built, a crowded challenge frame, and a whole
// quest of the last dungeon by nine top-level soldiers on auto battle.

#include <benchmark/benchmark.h>

#include <vector>

#include "collecting/BattleRig.h"
#include "collecting/battle/BattleProcessor.h"
#include "collecting/battle/BattleTemplates.h"
#include "collecting/battle/DungeonMonsterSelector.h"
#include "collecting/messages/AutoBattleOnMessage.h"
#include "collecting/messages/BossDefeatedMessage.h"
#include "data/master/MD.h"
#include "data/rules/Random.h"
#include "data/save/Save.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawListBuilder.h"
#include "foundation/AddressableManager.h"
#include "foundation/MessageSystem.h"
#include "harness/EngineFixture.h"
#include "story/TutorialPlayer.h"

namespace {

using namespace Korvane::Scripts;
using namespace Korvane::Scripts::Scenes::Dungeon;
using engine::GameObject;
using SaveData::Save;
using Scenes::Main::MessageSystem;
namespace Msg = Scenes::Collecting::Messages;
using MasterData::Types::SpawnCategory;

// Puts the save and random state where each benchmark needs them. Callers run it after creating
// the TestRuntime and before loading a prefab. Adding maxLevel - 1 levels takes a soldier that
// starts at level 1 exactly to the top.
void PrepareTopParty() {
    Scenes::Common::TutorialPlayer::SetPlayed(Scenes::Common::TutorialPlayer::TutorialKind::TutorialFinish);
    const int maxLevel = MasterData::MD::Exp().GetMaxLevel();
    for (int id = 1; id <= 3; ++id) Save::SoldierStatus().AddLevel(id, maxLevel - 1);
    Scenes::Common::Random::ResetCategoryState(Scenes::Common::Random::Category::Common, 3);
    BattleTemplates::Register();
}

// Soldier ids, three of each. PrepareTopParty raises ids 1 to 3 only, so another id here would
// fight without the added levels.
const std::vector<int> NineSoldiers = {3, 3, 3, 2, 2, 2, 1, 1, 1};


// Times cloning the prefab together with Initialize; the prefab is loaded once before the loop, so
// loading is not part of the figure.
void BM_BattleStageInstantiate(benchmark::State& state) {
    engine::testing::TestRuntime rt;
    PrepareTopParty();
    Save::DungeonStages().SetChallengeMode(6, true);
    const PartyStatus party(NineSoldiers);
    const MonsterGroupParameters boss(26, 6, SpawnCategory::Boss);
    const auto* prefab = Utility::AddressableManager::LoadPrefab<BattleCharacters>(BattleCharacters::AssetPath);
    for (auto _ : state) {
        auto* stage = GameObject::Instantiate(*prefab);
        stage->Initialize(party, boss, false, true);
        benchmark::DoNotOptimize(stage);
        // The stage is destroyed off the clock and at once, so stages do not pile up and slow the
        // later iterations.
        state.PauseTiming();
        GameObject::DestroyImmediate(stage->gameObject());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BattleStageInstantiate)->Unit(benchmark::kMillisecond);

// Nine soldiers against the challenge boss of dungeon 6 mid-fight: three boxes bursting over the
// items already lying, shots in the air. One frame stepped and its draw list built per iteration;
// the scene is rebuilt outside the timing every 30 frames so the peak never thins out.
void BM_BusiestBattleFrame(benchmark::State& state) {
    engine::testing::TestRuntime rt;
    PrepareTopParty();
    Save::DungeonStages().SetChallengeMode(6, true);
    const auto* prefab = Utility::AddressableManager::LoadPrefab<BattleCharacters>(BattleCharacters::AssetPath);
    const auto* itemPrefab = Utility::AddressableManager::LoadPrefab<DropItem>(BattleTemplates::DropItemPath);
    const PartyStatus party(NineSoldiers);
    // The camera is made outside rebuild, so the same one serves every rebuilt scene.
    auto* cameraGo = GameObject::Create("Main Camera");
    cameraGo->SetTag(engine::Camera::MainCameraTag);
    cameraGo->transform()->SetPosition({0, 0, -10});
    cameraGo->AddComponent<engine::Camera>();
    engine::DrawListBuilder builder;
    size_t commands = 0;
    BattleCharacters* stage = nullptr;
    std::unique_ptr<DropItemPool> pool;
    int frames = 0;
    // Replaces the whole scene in a fixed order: old stage, old pool, new stage, then a pool made
    // from the new stage's drop area. The items must be lying before the boss message starts the
    // boxes.
    auto rebuild = [&] {
        if (stage) GameObject::DestroyImmediate(stage->gameObject());
        pool.reset();
        stage = GameObject::Instantiate(*prefab);
        stage->Initialize(party, MonsterGroupParameters(26, 6, SpawnCategory::Boss), false, true);
        rt.Step(40);  // everyone has entered
        pool = std::make_unique<DropItemPool>(itemPrefab, stage->GetMonsterGroup()->GetItemDropRect());
        // The message carries a bare pointer; ownership stays with the local unique_ptr, which
        // keeps the pool until the next rebuild.
        MessageSystem::Publish(DropItemPoolAssignMessage(pool.get()));
        for (int i = 0; i < 150; ++i) {
            auto* item = pool->Rent();
            item->Setup(39, pool.get());
            // Lays the 150 items in 10 rows of 15: item 0 lies at (-250, -300) and item 149, in
            // column 14 of row 9, at (240, -120).
            item->transform()->SetPosition({-250.0f + (i % 15) * 35.0f, -300.0f + (i / 15) * 20.0f, 0});
            item->EnableCollider();
        }
        MessageSystem::Publish(Msg::BossDefeatedMessage::Create());  // the three boxes start
        rt.Step(75);  // their bursts are under way
        frames = 0;
    };
    // The first scene is built before the loop, so its cost stays out of the timing.
    rebuild();
    for (auto _ : state) {
        rt.Step();
        commands += builder.Build().commands.size();
        if (++frames == 30) {
            state.PauseTiming();
            rebuild();
            state.ResumeTiming();
        }
    }
    // The sum over all frames is divided by the iteration count, giving the mean number of draw
    // commands per frame.
    state.counters["commands"] = benchmark::Counter(static_cast<double>(commands), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BusiestBattleFrame)->Unit(benchmark::kMillisecond);

// Plays a full quest per iteration, each in a runtime of its own so that no state of the previous
// one carries over. Only StartProcess and the frames up to its completion are timed; setup and
// teardown are paused.
void BM_WholeQuestDungeon7AutoBattle(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto rt = std::make_unique<engine::testing::TestRuntime>();
        PrepareTopParty();
        Save::DungeonStages().SetAutoCollectUnlocked(7, true);
        BattleProcessor* processor = collecting_testing::MakeBattleProcessor();
        // Subscribed before StartProcess so the change to Battle is not missed. Double speed and
        // auto battle are switched on only when that state arrives, and the subscription is tied
        // to the processor.
        processor->State()
            .Where([](BattleProcessor::ProcessState s) { return s == BattleProcessor::ProcessState::Battle; })
            .Subscribe([](auto) {
                engine::Engine::Current().SetTimeScale(2.0f);
                MessageSystem::Publish(Msg::AutoBattleOnMessage::Create());
            })
            .AddTo(processor);
        processor->Initialize(&MasterData::MD::DungeonStage().GetData(7), PartyStatus(NineSoldiers),
                              DungeonMonsterSelector(7).Select());
        state.ResumeTiming();
        auto task = processor->StartProcess(processor->GetCancellationTokenOnDestroy());
        int frame = 0;
        // The cap of 36000 frames makes a quest that never finishes end in an error instead of
        // hanging the benchmark.
        while (!task.IsCompleted() && frame++ < 60 * 600) {
            // Tried before each step, as the loop is not told when a result window opens.
            collecting_testing::AnswerResultWindow();
            rt->Step();
        }
        // The completion test comes first, so the result is read only from a finished task; a lost
        // quest is reported as an error too.
        if (!task.IsCompleted() || !task.GetResult().IsWin) state.SkipWithError("the quest did not end in a win");
        state.PauseTiming();
        rt.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WholeQuestDungeon7AutoBattle)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
