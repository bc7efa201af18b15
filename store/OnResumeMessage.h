#pragma once

namespace Korvane::Scripts::Scenes::Store {

// The store's actors go on.
struct OnResumeMessage {};

} // namespace Korvane::Scripts::Scenes::Store
