#pragma once

namespace Korvane::Scripts::Scenes::Store {

// The player gave up a shop's making job.
struct MakingCancelMessage {
    explicit MakingCancelMessage(int shopId) : ShopId(shopId) {}

    const int ShopId;
};

} // namespace Korvane::Scripts::Scenes::Store
