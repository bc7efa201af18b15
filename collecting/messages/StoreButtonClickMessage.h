/*
 * Carries one shop id by value, which is 0 in a default-built message.
 */
#pragma once

namespace Korvane::Scripts::Scenes::Collecting::Messages {

struct StoreButtonClickMessage {
    int ShopId = 0;
    static StoreButtonClickMessage Create(int shopId) { return StoreButtonClickMessage{shopId}; }
};

} // namespace Korvane::Scripts::Scenes::Collecting::Messages
