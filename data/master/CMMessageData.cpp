/*
 * Fills one character line from its row: the speaker, the rank it needs and the localized text.
 */
#include "data/master/CMMessageData.h"

namespace Korvane::Scripts::MasterData {

CMMessageData::CMMessageData(const MasterDataRow& row) : MasterDataRowBase(row.Int("id")) {
    _characterId = row.Int("chara_id");
    _requiredRank = row.Int("required_rank");
    _message = row.Localized("message");
}

} // namespace Korvane::Scripts::MasterData
