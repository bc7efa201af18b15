#pragma once

#include "data/master/MasterDataRow.h"
#include "data/master/MasterDataRowBase.h"

namespace Korvane::Scripts::MasterData {

// One store customer: the character it looks like and the category of items it buys (6: the bonus customer).
class CustomerData : public MasterDataRowBase {
public:
    explicit CustomerData(const MasterDataRow& row);

    int CharacterId() const { return _character_id; }
    int Category() const { return _category; }

private:
    int _character_id = 0;
    int _category = 0;
};

} // namespace Korvane::Scripts::MasterData
