#pragma once

namespace Korvane::Scripts::Scenes::PlayerSelect {

// Lays out player select: a heading, the two looks side by side, the name field with its
// placeholder, and the decide button.
class PlayerSelectScene {
public:
    PlayerSelectScene() = delete;

    static constexpr const char* Name = "PlayerSelectScene";
    static void Register();
};

} // namespace Korvane::Scripts::Scenes::PlayerSelect
