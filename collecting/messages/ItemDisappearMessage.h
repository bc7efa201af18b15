/*
 * Has no fields either, so a receiver cannot tell which item went.
 */
#pragma once

namespace Korvane::Scripts::Scenes::Collecting::Messages {

struct ItemDisappearMessage {
    static ItemDisappearMessage Create() { return ItemDisappearMessage{}; }
};

} // namespace Korvane::Scripts::Scenes::Collecting::Messages
