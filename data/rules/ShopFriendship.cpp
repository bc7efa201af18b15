/*
 * Maps a shop's make count to a friendship level through a table of thresholds.
 */
#include "data/rules/ShopFriendship.h"

#include <array>

namespace Korvane::Scripts::Scenes::Common {

ShopFriendship ShopFriendship::FromMakeCount(int32_t makeCount) {
    static constexpr std::array<int32_t, 5> Thresholds = {0, 50, 200, 400, 600};
    int32_t level = 0;
    for (int32_t i = 0; i < static_cast<int32_t>(Thresholds.size()); ++i) {
        // The thresholds ascend, so the last match is the highest: 250 passes 0, 50 and 200 and
        // gives 2.
        if (Thresholds[static_cast<std::size_t>(i)] <= makeCount) level = i;
    }
    return ShopFriendship(level);
}

} // namespace Korvane::Scripts::Scenes::Common
