#pragma once

#include <any>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "foundation/AbstractSceneManager.h"
#include "foundation/animation/ImageCharacterAnimator.h"
#include "foundation/tabbar/SceneTabBar.h"
#include "foundation/ui/CustomButton.h"

namespace Korvane::Scripts::Scenes::Menu {

// The menu tab: the player's walking figure, name and store rank over the main menu and the
// sub-menu. Everything shown is read from the save when the scene is entered.
class MenuSceneManager : public Common::AbstractSceneManager {
public:
    MenuSceneManager() = default;
    MenuSceneManager(const MenuSceneManager&) = default;

    void OnInitialize(const std::any& initializeParameter) override;
    void OnEnter() override;
    std::string GetSceneName() const override;

    // Registers the scene, the menu's window templates and the achievement banner of the main scene.
    static void RegisterScene();

    struct Parts {
        Main::SceneTabBar* sceneTabBar;
        Common::ImageCharacterAnimator* animator;
        engine::Label* rankLabel;
        engine::Label* rankTitleLabel;
        engine::Label* nameLabel;
        engine::GameObject* beforeClearNode;
        engine::GameObject* afterClearNode;
        UI::CustomButton* playerChangeButton;
    };
    void SetParts(const Parts& parts);

    engine::Label* rankLabel() const { return _rankLabel.get(); }
    engine::Label* rankTitleLabel() const { return _rankTitleLabel.get(); }
    engine::Label* nameLabel() const { return _nameLabel.get(); }
    engine::GameObject* beforeClearNode() const { return _beforeClearNode.get(); }
    engine::GameObject* afterClearNode() const { return _afterClearNode.get(); }
    UI::CustomButton* playerChangeButton() const { return _playerChangeButton.get(); }

private:
    void FillRank();

    engine::Ref<Main::SceneTabBar> _sceneTabBar;
    engine::Ref<Common::ImageCharacterAnimator> _animator;
    engine::Ref<engine::Label> _rankLabel;
    engine::Ref<engine::Label> _rankTitleLabel;
    engine::Ref<engine::Label> _nameLabel;
    engine::Ref<engine::GameObject> _beforeClearNode;
    engine::Ref<engine::GameObject> _afterClearNode;
    engine::Ref<UI::CustomButton> _playerChangeButton;
};

} // namespace Korvane::Scripts::Scenes::Menu
