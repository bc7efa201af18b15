#pragma once

namespace app {

// Registers every scene the binary can start with (by name, for --scene).
void RegisterAppScenes();

}  // namespace app
