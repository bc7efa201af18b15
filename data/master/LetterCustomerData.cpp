/*
 * Fills one letter sender from its row: the localized name and the character id.
 */
#include "data/master/LetterCustomerData.h"

namespace Korvane::Scripts::MasterData {

LetterCustomerData::LetterCustomerData(const MasterDataRow& row) : MasterDataRowBase(row.Int("id")) {
    _name = row.Localized("name");
    _characterId = row.Int("chara_id");
}

} // namespace Korvane::Scripts::MasterData
