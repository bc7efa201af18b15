#pragma once

namespace Korvane::Scripts::Scenes::Store {

// A shop's friendship went up one level.
struct FriendshipUpdateMessage {
    explicit FriendshipUpdateMessage(int shopId) : ShopId(shopId) {}

    const int ShopId;
};

} // namespace Korvane::Scripts::Scenes::Store
