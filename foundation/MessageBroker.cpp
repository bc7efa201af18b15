/*
 * Numbers message types from 0 upward, one counter for all brokers.
 */
#include "foundation/MessageBroker.h"

namespace Korvane::Scripts::Scenes::Main {

std::size_t MessageBroker::NextTypeIndex() {
    static std::size_t next = 0;
    return next++;
}

} // namespace Korvane::Scripts::Scenes::Main
