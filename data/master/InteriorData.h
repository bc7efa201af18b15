#pragma once

#include <string>

#include "data/master/MasterDataRow.h"
#include "data/master/MasterDataRowBase.h"
#include "data/master/types/InteriorCategory.h"
#include "data/rules/Money.h"
#include "data/rules/StoreRank.h"
#include "foundation/LocalizedString.h"

namespace Korvane::Scripts::MasterData {

// One interior piece for the store: wallpaper, floor, mat or furniture.
class InteriorData : public MasterDataRowBase {
public:
    explicit InteriorData(const MasterDataRow& row);

    // Number within the category; names the piece's pictures.
    int No() const { return _no; }
    Types::InteriorCategory Category() const { return _category; }
    // A price of 0 or less means owned from the start.
    Scenes::Common::Money Price() const { return Scenes::Common::Money(_price); }
    const std::string& Name() const { return _name.Get(); }
    // Store rank from which the piece can be bought.
    Scenes::Common::StoreRank Rank() const { return Scenes::Common::StoreRank(_rank); }
    // The icon's atlas sprite.
    const std::string& IconFileName() const { return _iconFileName; }

private:
    int _no = 0;
    Types::InteriorCategory _category{};
    int _price = 0;
    System::LocalizedString _name;
    int _rank = 0;
    std::string _iconFileName;
};

} // namespace Korvane::Scripts::MasterData
