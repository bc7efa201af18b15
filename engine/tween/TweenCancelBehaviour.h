#pragma once

namespace engine {

// What a cancelled await does to its tween: leave it where it is (killed) or jump it to its end.
enum class TweenCancelBehaviour { Kill, Complete };

}  // namespace engine
