#pragma once

namespace engine {

// Low: a light impact; Middle: a selection tick; High: a medium impact.
enum class HapticPreset { Low = 0, Middle = 1, High = 2 };

} // namespace engine
