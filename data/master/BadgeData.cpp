/*
 * Fills a badge from its row and turns its id into a category.
 */
#include "data/master/BadgeData.h"

#include <stdexcept>
#include <string>

namespace Korvane::Scripts::MasterData {

BadgeData::BadgeData(const MasterDataRow& row) : MasterDataRowBase(row.Int("id")) {
    _name = row.Localized("name");
    _description = row.Localized("description");
    _multiplier = row.Float("multiplier");
}

BadgeData::Category BadgeData::GetCategory() const {
    // The check comes before the cast: 7 gives All, while 0 throws even though the enum has None.
    if (_id < 1 || _id > 7) throw std::out_of_range("badge id " + std::to_string(_id) + " is not a badge category");
    return static_cast<Category>(_id);
}

} // namespace Korvane::Scripts::MasterData
