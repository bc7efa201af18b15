#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/ui/CustomButton.h"

namespace Korvane::Scripts::Scenes::Dungeon {

// The keep-party toggle of the party window, per dungeon. It answers the press, as the toggles do.
class SavePartyButton : public CustomMonoBehaviour {
public:
    void SetParts(UI::CustomButton* button, engine::Image* checkImage) {
        _button = button;
        _checkImage = checkImage;
    }
    void Setup(int dungeonId);
    void SetOn();
    void SetOff();
    void ToggleSaveParty();

protected:
    void Awake() override;

private:
    engine::Ref<UI::CustomButton> _button;
    engine::Ref<engine::Image> _checkImage;
    int _dungeonId = 0;
};

} // namespace Korvane::Scripts::Scenes::Dungeon
