#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/ui/CustomButton.h"

namespace Korvane::Scripts::Scenes::Dungeon {

// The challenge-mode toggle of the party window, offered once every dungeon is cleared.
class ChallengeModeButton : public CustomMonoBehaviour {
public:
    void SetParts(UI::CustomButton* button, engine::Image* checkImage, engine::GameObject* newMark) {
        _button = button;
        _checkImage = checkImage;
        _newMark = newMark;
    }
    // Before every dungeon is cleared it switches challenge mode off for the dungeon and hides.
    void Setup(int dungeonId);
    void SetOn();
    // Always announces the change, also when the mode was off.
    void SetOff();
    void ToggleChallengeMode();

protected:
    void Awake() override;

private:
    engine::Ref<UI::CustomButton> _button;
    engine::Ref<engine::Image> _checkImage;
    engine::Ref<engine::GameObject> _newMark;
    int _dungeonId = 0;
};

} // namespace Korvane::Scripts::Scenes::Dungeon
