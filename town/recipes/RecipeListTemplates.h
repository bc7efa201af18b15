#pragma once

namespace Korvane::Scripts::Scenes::Store {

// "Prefabs/RecipeListWindow.prefab" and its row "Prefabs/RecipeListCell.prefab".
class RecipeListTemplates {
public:
    RecipeListTemplates() = delete;
    static void Register();
};

} // namespace Korvane::Scripts::Scenes::Store
