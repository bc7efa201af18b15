#include "services/reward/RewardButton.h"

namespace Korvane::Marquet::Reward {

void RewardButton::Awake() { Deactivate(); }

} // namespace Korvane::Marquet::Reward
