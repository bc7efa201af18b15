#pragma once

#include "collecting/battle/BattleProcessor.h"
#include "collecting/battle/BattleTemplates.h"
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
    return processor;
}

} // namespace collecting_testing
