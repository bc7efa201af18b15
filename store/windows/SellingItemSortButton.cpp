/*
 * Cycles a sort order on each tap and publishes it through a reactive property, while a static
 * copy carries the choice to the next button that awakes.
 */
#include "store/windows/SellingItemSortButton.h"

#include "data/rules/ItemSortExtensions.h"
#include "foundation/audio/MarquetAudioManager.h"

namespace Korvane::Scripts::Scenes::Store {

void SellingItemSortButton::Awake() {
    SetSort(_defaultSort);
    if (_button) {
        _button->OnClickAsObservable()
            .Subscribe([this](engine::Unit) {
                if (auto* audio = Common::Audio::MarquetAudioManager::Instance())
                    audio->PlaySe(Common::Audio::Se::Tab, 0.4f, 1);
                SetNextSort();
            })
            .AddTo(this);
    }
}

void SellingItemSortButton::SetSort(Common::ItemSort sort) {
    _sortProperty.SetValue(sort);
    if (_label) _label->SetText(Common::ItemSortExtensions::GetName(sort));
    _defaultSort = sort;
}

void SellingItemSortButton::SetNextSort() {
    const int next = static_cast<int>(Sort()) + 1;
    // Wraps past the last order: with SortCount 7, 5 goes to 6, and 6 gives 7, which becomes 0.
    SetSort(static_cast<Common::ItemSort>(next >= SortCount ? 0 : next));
}

} // namespace Korvane::Scripts::Scenes::Store
