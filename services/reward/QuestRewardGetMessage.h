#pragma once

namespace Korvane::Scripts::Scenes::Collecting::Messages {

// The quest's reward offer was granted.
struct QuestRewardGetMessage {};

} // namespace Korvane::Scripts::Scenes::Collecting::Messages
