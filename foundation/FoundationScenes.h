#pragma once

namespace Korvane::Scripts {

// Registers the main scene ("MainScene": the scene loader, the fade screen and the language
// switcher), which every content scene loads beside itself when it starts alone. Call once
// before the first scene loads.
void RegisterFoundationScenes();

} // namespace Korvane::Scripts
