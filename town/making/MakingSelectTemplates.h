#pragma once

namespace Korvane::Scripts::Scenes::Store {

// The templates of choosing a making job: "Prefabs/MakingItemSelectWindow.prefab" with its
// information panel, the list row "Prefabs/MakingItemListCell.prefab" and
// "Prefabs/MakingDetailWindow.prefab" with the amount counter.
class MakingSelectTemplates {
public:
    MakingSelectTemplates() = delete;
    static void Register();
};

} // namespace Korvane::Scripts::Scenes::Store
