#pragma once

namespace engine {

// Which clock a wait runs on: game time (slowed, sped up or frozen by the time scale) or real frame time.
enum class TimeKind { Scaled, Unscaled };

}  // namespace engine
