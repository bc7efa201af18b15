#pragma once

#include "data/rules/ItemSort.h"
#include "engine/core/Object.h"
#include "engine/rx/Observable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/ui/Label.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/ui/CustomButton.h"

namespace Korvane::Scripts::Scenes::Store {

// Steps the selling-item grid through the seven orders. The last order chosen opens the next
// window too, until the app ends; it is not saved.
class SellingItemSortButton : public CustomMonoBehaviour {
public:
    static constexpr int SortCount = 7;

    SellingItemSortButton() = default;
    SellingItemSortButton(const SellingItemSortButton& other)
        : CustomMonoBehaviour(other), _button(other._button), _label(other._label) {}

    // Template data.
    void SetParts(UI::CustomButton* button, engine::Label* label) {
        _button = button;
        _label = label;
    }

    Common::ItemSort Sort() const { return _sortProperty.Value(); }
    engine::Observable<Common::ItemSort> SortAsObservable() const { return _sortProperty.AsObservable(); }
    void SetSort(Common::ItemSort sort);
    void SetNextSort();
    UI::CustomButton* button() const { return _button.get(); }

    static Common::ItemSort DefaultSort() { return _defaultSort; }
    // A new run starts from the recommended order.
    static void ResetDefaultSort() { _defaultSort = Common::ItemSort::Recommendation; }

protected:
    void Awake() override;

private:
    static inline Common::ItemSort _defaultSort = Common::ItemSort::Recommendation;

    engine::Ref<UI::CustomButton> _button;
    engine::Ref<engine::Label> _label;
    engine::ReactiveProperty<Common::ItemSort> _sortProperty{Common::ItemSort::Recommendation};
};

} // namespace Korvane::Scripts::Scenes::Store
