#pragma once

#include "collecting/battle/BattleProcessor.h"
#include "collecting/CollectingTemplates.h"
#include "collecting/battle/BattleTemplates.h"
#include "collecting/result/CollectingResultWindow.h"
#include "engine/core/Engine.h"
#include "engine/ui/PointerEventData.h"
#include "engine/core/GameObject.h"
#include "foundation/AddressableManager.h"

namespace collecting_testing {

// A battle processor as the collecting scene holds it: the attack watcher and the item pool on
// its object, the pool's idle items under their own object outside the battle stage.
inline Korvane::Scripts::Scenes::Dungeon::BattleProcessor* MakeBattleProcessor() {
    using namespace Korvane::Scripts::Scenes::Dungeon;
    auto* poolParent = engine::GameObject::Create("ItemPool");
    auto* go = engine::GameObject::Create("BattleProcessor");
    go->SetActive(false);
    auto* watcher = go->AddComponent<SoldierAttackWatcher>();
    auto* pool = go->AddComponent<DropItemPoolContainer>();
    pool->SetTemplateParts(
        Korvane::Scripts::Utility::AddressableManager::LoadPrefab<DropItem>(BattleTemplates::DropItemPath),
        poolParent->transform());
    auto* processor = go->AddComponent<BattleProcessor>();
    processor->SetParts(BattleCharacters::AssetPath, watcher, pool);
    go->SetActive(true);
    Korvane::Scripts::Scenes::Collecting::CollectingTemplates::Register();
    return processor;
}

// The result window a quest ends on, once it waits for the player: answered with return (or
// restart). True when one was answered.
inline bool AnswerResultWindow(bool restart = false) {
    using Korvane::Scripts::Scenes::_02_Collecting::Result::CollectingResultWindow;
    auto* window = engine::Engine::Current().scenes().FindFirstObjectByType<CollectingResultWindow>();
    if (!window || !window->IsWaitingForChoice()) return false;
    engine::PointerEventData click;
    (restart ? window->restartButton() : window->returnButton())->OnPointerClick(click);
    return true;
}

} // namespace collecting_testing
