#pragma once

#include <string>

#include "data/master/MasterDataRow.h"
#include "data/master/MasterDataRowBase.h"
#include "data/master/types/AchievementCategory.h"
#include "foundation/LocalizedString.h"

namespace Korvane::Scripts::MasterData {

// One achievement: a condition by category, its parameter and target, and its texts.
class AchievementData : public MasterDataRowBase {
public:
    explicit AchievementData(const MasterDataRow& row);

    int No() const { return _no; }
    const std::string& Title() const { return _title.Get(); }
    // The icon grade ("icon_achievement_{0}").
    int Rank() const { return _rank; }
    Types::AchievementCategory Category() const { return _category; }
    int SubCategory() const { return _subCategory; }
    int RequiredValue() const { return _requiredValue; }
    const std::string& Description() const { return _description.Get(); }
    // "1": the description (and progress) shows before the achievement is cleared.
    bool OpenCondition() const { return _openCondition == "1"; }
    // "2": listed only once cleared, and not counted toward clearing every achievement.
    bool Secret() const { return _openCondition == "2"; }

private:
    int _no = 0;
    System::LocalizedString _title;
    int _rank = 0;
    std::string _openCondition;
    Types::AchievementCategory _category{};
    int _subCategory = 0;
    int _requiredValue = 0;
    System::LocalizedString _description;
};

} // namespace Korvane::Scripts::MasterData
