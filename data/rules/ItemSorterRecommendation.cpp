#include "data/rules/ItemSorterRecommendation.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>

#include "data/rules/ItemBonus.h"
#include "data/rules/ItemSortBy.h"
#include "data/rules/Money.h"
#include "data/save/Save.h"
#include "data/save/records/RecordArithmetic.h"
#include "store/StoreTableDisplayMax.h"

namespace Korvane::Scripts::Scenes::Common {

namespace {

struct Key {
    // 0: no bonus yet; 1: bonus on and its upgrade open; 2: nothing left to earn.
    int state = 0;
    // progress / norm in 0 to 1; NaN for a norm of 0 with no progress.
    float ratio = 0.0f;
    int materialUseCount = 0;
    Money tableValue;
    int id = 0;
};

// The ratio ordered as a float compares in the game's original language: NaN equals NaN and is
// below every number, which keeps the order strict and weak.
int CompareRatio(float a, float b) {
    const bool aNaN = std::isnan(a);
    const bool bNaN = std::isnan(b);
    if (aNaN || bNaN) return aNaN == bNaN ? 0 : (aNaN ? -1 : 1);
    return a < b ? -1 : (a > b ? 1 : 0);
}

float Clamp01(float value) {
    if (value < 0.0f) return 0.0f;
    if (value > 1.0f) return 1.0f;
    return value;
}

} // namespace

IItemSorter::ItemList ItemSorterRecommendation::GetSortedItems(const ItemList& items) const {
    if (items.empty()) return {};
    const int displayMax = Store::StoreTableDisplayMax::Calculate();
    const auto& records = SaveData::Save::Items();
    return SortItemsBy(
        items,
        [&](const MasterData::ItemData& item) {
            Key key;
            const int id = item.Id();
            if (!records.IsBonusEnabled(id)) key.state = 0;
            else if (ItemBonus::IsUpgradeUnlocked(id) && !records.IsBonusUpgradeEnabled(id)) key.state = 1;
            else key.state = 2;
            const auto [progress, norm, upgrading] = ItemBonus::GetProgress(id);
            key.ratio = Clamp01(static_cast<float>(progress) / static_cast<float>(norm));
            key.materialUseCount = item.MaterialUseCount();
            const int64_t units = std::min(records.GetStock(id), displayMax);
            key.tableValue = Money(SaveData::SaveData::RecordArithmetic::Saturate(
                static_cast<int64_t>(item.Price().IntValue()) * units));
            key.id = id;
            return key;
        },
        [](const Key& a, const Key& b) {
            if (a.state != b.state) return a.state < b.state;
            if (const int ratio = CompareRatio(a.ratio, b.ratio); ratio != 0) return ratio > 0;
            if (a.materialUseCount != b.materialUseCount) return a.materialUseCount < b.materialUseCount;
            if (a.tableValue != b.tableValue) return a.tableValue > b.tableValue;
            return a.id < b.id;
        });
}

} // namespace Korvane::Scripts::Scenes::Common
