/*
 * Builds the monsters of a battle from their parameters and answers which are still alive. Each
 * parameter takes the next active point below the group, loads the prefab named after its id, and
 * goes through placing, initializing and entrance in that order.
 */
#include "collecting/battle/MonsterGroup.h"

#include <stdexcept>

#include "collecting/battle/MonsterItemSpawner.h"
#include "engine/core/GameObject.h"
#include "foundation/AddressableManager.h"

namespace Korvane::Scripts::Scenes::Dungeon {

namespace {
// Goes depth first, a parent before its children. An inactive object hides everything below it,
// and the order found decides which monster stands where.
void CollectActiveTransforms(const engine::GameObject* parent, std::vector<engine::Ref<engine::Transform>>& out) {
    for (const auto& child : parent->children()) {
        if (!child->activeSelf()) continue;
        out.emplace_back(child->transform());
        CollectActiveTransforms(child.get(), out);
    }
}
} // namespace

void MonsterGroup::SetTemplateParts(MonsterTargetSelector* targetSelector, engine::RectTransform* itemDropRect) {
    _targetSelector = targetSelector;
    _itemDropRect = itemDropRect;
}

void MonsterGroup::Initialize(const MonsterGroupParameters& parameters, bool isFirstBattle) {
    _popPoints.clear();
    // Must come before the loop: the monsters become children of this same group and would be
    // counted as places.
    CollectActiveTransforms(gameObject(), _popPoints);
    for (const auto& parameter : parameters.GetParameters()) {
        const size_t index = _monsters.size();
        // With three places and four parameters, three monsters already exist when this throws.
        if (index >= _popPoints.size()) throw std::logic_error("the monster group has more monsters than places");
        const auto path = "Prefabs/Monster_" + std::to_string(parameter.Id) + ".prefab";
        const auto* prefab = Utility::AddressableManager::LoadPrefab<Monster>(path);
        auto* monster = engine::GameObject::Instantiate(*prefab, transform(), false);
        // Set before Appear, which takes the current position as the end of the entrance.
        monster->transform()->SetPosition(_popPoints[index]->position());
        monster->Initialize(parameter, _targetSelector.get());
        if (auto* spawner = monster->gameObject()->GetComponentInChildren<MonsterItemSpawner>(true)) {
            spawner->SetItemDropRect(_itemDropRect.get());
        }
        monster->Appear(isFirstBattle, GetCancellationTokenOnDestroy()).Forget();
        _monsters.emplace_back(monster);
    }
}

Monster* MonsterGroup::GetFirstAliveMonster() const {
    for (const auto& monster : _monsters) {
        // Destroyed monsters count as dead. The order is that of creation.
        if (monster && !monster->IsDead()) return monster.get();
    }
    return nullptr;
}

void MonsterGroup::DisableDamage() {
    for (const auto& monster : _monsters) {
        if (monster) monster->DisableDamage();
    }
}

} // namespace Korvane::Scripts::Scenes::Dungeon
