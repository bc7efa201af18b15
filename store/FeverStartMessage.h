#pragma once

namespace Korvane::Scripts::Scenes::Store {

// A fever began.
struct FeverStartMessage {};

} // namespace Korvane::Scripts::Scenes::Store
