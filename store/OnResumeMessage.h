#pragma once

namespace Korvane::Scripts::Scenes::Store {

// The modal tutorial or story is over: gameplay actors go on.
struct OnResumeMessage {};

} // namespace Korvane::Scripts::Scenes::Store
