/*
 * Says nothing about which item it was, as it has no fields.
 */
#pragma once

namespace Korvane::Scripts::Scenes::Collecting::Messages {

struct ItemCollectMessage {
    static ItemCollectMessage Create() { return ItemCollectMessage{}; }
};

} // namespace Korvane::Scripts::Scenes::Collecting::Messages
