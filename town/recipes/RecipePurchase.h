#pragma once

#include "data/master/RecipeData.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"

namespace Korvane::Scripts::Scenes::Store {

// Buying a recipe with money: a check, the confirmation dialog, and the money checked again once
// the player has answered, since it may have changed while the dialog was up.
class RecipePurchase {
public:
    RecipePurchase() = delete;

    // True when the recipe was bought. Notices show at `noticePosition` under `noticeParent`.
    static engine::Task<bool> Purchase(const MasterData::RecipeData& recipeData, engine::Vector3 noticePosition,
                                       engine::Transform* noticeParent, engine::CancellationToken token);
};

} // namespace Korvane::Scripts::Scenes::Store
