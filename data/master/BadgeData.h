#pragma once

#include <string>

#include "data/master/MasterDataRow.h"
#include "data/master/MasterDataRowBase.h"
#include "foundation/LocalizedString.h"

namespace Korvane::Scripts::MasterData {

// One badge, a permanent boost; its id is its category.
class BadgeData : public MasterDataRowBase {
public:
    enum class Category : int { None = 0, Customer = 1, Fever = 2, Collecting = 3, Attack = 4, Making = 5, Ads = 6, All = 7 };

    explicit BadgeData(const MasterDataRow& row);

    const std::string& Name() const { return _name.Get(); }
    const std::string& Description() const { return _description.Get(); }
    // The boost factor.
    float Multiplier() const { return _multiplier; }
    // The id as a category; throws std::out_of_range for an id outside 1 to 7.
    Category GetCategory() const;

private:
    System::LocalizedString _name;
    System::LocalizedString _description;
    float _multiplier = 0.0f;
};

} // namespace Korvane::Scripts::MasterData
