#pragma once

#include <any>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "foundation/AbstractSceneManager.h"
#include "foundation/ui/CustomButton.h"

namespace Korvane::Scripts::Scenes::GameClear {

// The ending picture of the player's looks, the store review page, and the way back to the store.
class GameClearSceneManager : public Common::AbstractSceneManager {
public:
    static constexpr float ReturnFade = 0.2f;

    GameClearSceneManager() = default;
    GameClearSceneManager(const GameClearSceneManager&) = default;

    void OnInitialize(const std::any& initializeParameter) override;
    std::string GetSceneName() const override { return "GameClearScene"; }

    // "ending_1.png" for Male, "ending_2.png" for any other looks.
    static std::string EndingPictureName();

    // Template fields.
    void SetParts(engine::Image* gameClearImage, UI::CustomButton* reviewButton, UI::CustomButton* returnButton);
    engine::Image* gameClearImage() const { return _gameClearImage.get(); }
    UI::CustomButton* reviewButton() const { return _reviewButton.get(); }
    UI::CustomButton* returnButton() const { return _returnButton.get(); }

private:
    engine::Ref<engine::Image> _gameClearImage;
    engine::Ref<UI::CustomButton> _reviewButton;
    engine::Ref<UI::CustomButton> _returnButton;
};

} // namespace Korvane::Scripts::Scenes::GameClear
