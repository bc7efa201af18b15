#pragma once

#include "data/master/ShopData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/ui/CustomButton.h"

namespace Korvane::Scripts::Scenes::Town {

// One shop on the town map: there once the store rank opens the shop (decided when the scene
// loads), pulsing gently, with a new mark until the shop's first talk event has been seen.
class ShopButton : public CustomMonoBehaviour {
public:
    static constexpr float PulseScale = 1.08f;
    static constexpr float PulseHalf = 0.25f;
    static constexpr float PulseLead = 0.5f;
    static constexpr float PulseRest = 1.0f;

    ShopButton() = default;
    ShopButton(const ShopButton&) = default;

    struct Parts {
        int shopId;
        engine::GameObject* buttonNode;
        engine::Image* icon;
        engine::Label* nameLabel;
        UI::CustomButton* button;
        engine::GameObject* newMark;
    };
    // Scene wiring.
    void SetParts(const Parts& parts);

    int shopId() const { return _shopId; }
    UI::CustomButton* button() const { return _button.get(); }
    engine::GameObject* newMark() const { return _newMark.get(); }
    engine::GameObject* buttonNode() const { return _buttonNode.get(); }

protected:
    void Awake() override;

private:
    int _shopId = 0;
    engine::Ref<engine::GameObject> _buttonNode;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Label> _nameLabel;
    engine::Ref<UI::CustomButton> _button;
    engine::Ref<engine::GameObject> _newMark;
    const MasterData::ShopData* _shopData = nullptr;
    engine::Sequence _pulse;
};

} // namespace Korvane::Scripts::Scenes::Town
