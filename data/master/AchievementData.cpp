/*
 * Fills one achievement from its master data row.
 */
#include "data/master/AchievementData.h"

namespace Korvane::Scripts::MasterData {

AchievementData::AchievementData(const MasterDataRow& row) : MasterDataRowBase(row.Int("id")) {
    _no = row.Int("no");
    _title = row.Localized("title");
    _rank = row.Int("rank");
    // Kept as text because the getters compare it with "1" and "2"; with other values both return
    // false.
    _openCondition = row.Text("open_condition");
    _category = row.Enum<Types::AchievementCategory>("category");
    _subCategory = row.Int("sub_category");
    _requiredValue = row.Int("required_value");
    _description = row.Localized("description");
}

} // namespace Korvane::Scripts::MasterData
