#pragma once

namespace engine {

// The device's coarse internet state; only NotReachable means offline.
enum class Reachability { NotReachable = 0, ViaCarrier = 1, ViaLocalArea = 2 };

} // namespace engine
