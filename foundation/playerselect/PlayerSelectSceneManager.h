#pragma once

#include <any>
#include <string>

#include "engine/core/Object.h"
#include "foundation/AbstractSceneManager.h"
#include "foundation/playerselect/PlayerSelectWindow.h"

namespace Korvane::Scripts::Scenes::PlayerSelect {

// Takes the first decision of its window: a first game starts the game and goes to the store's
// opening; from the menu it goes back to the menu.
class PlayerSelectSceneManager : public Common::AbstractSceneManager {
public:
    static constexpr float MenuFade = 0.2f;
    static constexpr float StoreFade = 1.0f;
    static constexpr float MusicFade = 1.0f;

    PlayerSelectSceneManager() = default;
    PlayerSelectSceneManager(const PlayerSelectSceneManager&) = default;

    void OnInitialize(const std::any& initializeParameter) override;
    std::string GetSceneName() const override { return "PlayerSelectScene"; }

    void OnDecided();

    PlayerSelectWindow* playerSelectWindow() const { return _playerSelectWindow.get(); }
    void SetPlayerSelectWindow(PlayerSelectWindow* window) { _playerSelectWindow = window; }

private:
    engine::Ref<PlayerSelectWindow> _playerSelectWindow;
};

} // namespace Korvane::Scripts::Scenes::PlayerSelect
