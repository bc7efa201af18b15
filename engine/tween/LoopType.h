#pragma once

namespace engine {

// How a looping tween starts its next cycle: from the start again, backwards, or on from where it ended.
enum class LoopType { Restart, Yoyo, Incremental };

}  // namespace engine
