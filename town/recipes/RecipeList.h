#pragma once

#include <vector>

#include "data/master/RecipeData.h"
#include "data/master/ShopData.h"
#include "engine/core/Object.h"
#include "foundation/CustomMonoBehaviour.h"
#include "store/windows/ScrollerController.h"

namespace Korvane::Scripts::Scenes::Store {

// The recipes a shop lists now: the unbought ones first, then the bought ones, each by id.
class RecipeList : public CustomMonoBehaviour {
public:
    RecipeList() = default;
    RecipeList(const RecipeList&) = default;

    // Keeps the shop and reloads.
    void SetShop(const MasterData::ShopData& shopData);
    void Reload();
    const std::vector<const MasterData::RecipeData*>& Recipes() const { return _leters; }

    void SetScroller(ScrollerController* scroller) { _scroller = scroller; }
    ScrollerController* scroller() const { return _scroller.get(); }

protected:
    // Registers with the scroller, the row template read from its address.
    void Awake() override;

private:
    engine::Ref<ScrollerController> _scroller;
    std::vector<const MasterData::RecipeData*> _leters;
    int _shopId = 0;
};

} // namespace Korvane::Scripts::Scenes::Store
