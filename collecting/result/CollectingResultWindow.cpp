#include "collecting/result/CollectingResultWindow.h"

#include "engine/core/GameObject.h"

namespace Korvane::Scripts::Scenes::_02_Collecting::Result {

CollectingResultWindow* CollectingResultWindow::Create(engine::Transform* parent) {
    auto* go = engine::GameObject::Create("CollectingResultWindow", parent);
    return go->AddComponent<CollectingResultWindow>();
}

engine::Task<bool> CollectingResultWindow::Open(std::vector<const MasterData::ItemData*>,
                                                std::vector<const MasterData::ItemData*>, const MasterData::DungeonStageData*,
                                                const Dungeon::PartyStatus&, const Dungeon::SoldierMessageConditions&, int,
                                                bool) {
    engine::GameObject::Destroy(gameObject());
    co_return false;
}

} // namespace Korvane::Scripts::Scenes::_02_Collecting::Result
