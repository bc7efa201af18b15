/*
 * Holds one store rank's thresholds and title. Numbers are kept as the plain integers the sheet
 * gives, and the accessors wrap them in their rule types on each call, so callers never mix sales
 * with popularity by accident.
 */
#pragma once

#include <string>

#include "data/master/MasterDataRow.h"
#include "data/master/MasterDataRowBase.h"
#include "data/rules/Money.h"
#include "data/rules/Popularity.h"
#include "data/rules/StoreRank.h"
#include "foundation/LocalizedString.h"

namespace Korvane::Scripts::MasterData {

// One store rank with the total sales and popularity needed to reach it.
class StoreRankData : public MasterDataRowBase {
public:
    explicit StoreRankData(const MasterDataRow& row);

    Scenes::Common::StoreRank Rank() const { return Scenes::Common::StoreRank(_rank); }
    Scenes::Common::Money Sales() const { return Scenes::Common::Money(_sales); }
    Scenes::Common::Popularity Popularity() const { return Scenes::Common::Popularity(_popularity); }
    // Returns a reference to text obtained through the localized string, not the pair of
    // languages.
    const std::string& Title() const { return _title.Get(); }

private:
    int _rank = 0;
    int _sales = 0;
    int _popularity = 0;
    System::LocalizedString _title;
};

} // namespace Korvane::Scripts::MasterData
