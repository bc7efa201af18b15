#pragma once

namespace Korvane::Scripts::Scenes::GameClear {

// Lays out game clear: the ending picture over the whole frame, the review and return buttons.
class GameClearScene {
public:
    GameClearScene() = delete;

    static constexpr const char* Name = "GameClearScene";
    static void Register();
};

} // namespace Korvane::Scripts::Scenes::GameClear
