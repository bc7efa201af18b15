#pragma once

namespace Korvane::Scripts::Scenes::Store {

// Brings the bonus customer at once, without the spawner's roll (nothing while one visits).
struct BonusCustomerSpawnRequestMessage {};

} // namespace Korvane::Scripts::Scenes::Store
