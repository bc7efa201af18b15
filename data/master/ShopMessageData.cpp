/*
 * Builds a talk line from its sheet row, with the text taken from message_ja and message_en.
 */
#include "data/master/ShopMessageData.h"

namespace Korvane::Scripts::MasterData {

ShopMessageData::ShopMessageData(const MasterDataRow& row) : MasterDataRowBase(row.Int("id")) {
    _shopId = row.Int("shop_id");
    _message = row.Localized("message");
}

} // namespace Korvane::Scripts::MasterData
