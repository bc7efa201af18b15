#pragma once

#include <memory>

#include "collecting/battle/BattleProcessor.h"
#include "engine/render/Material.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/ui/CustomButton.h"

namespace Korvane::Scripts::Scenes::Dungeon {

// The button the player holds to guard; live only during a battle once the soldiers stand.
class GuardButton : public CustomMonoBehaviour {
public:
    static int Glow();

    GuardButton() = default;
    GuardButton(const GuardButton& other)
        : CustomMonoBehaviour(other), _battleProcessor(other._battleProcessor), _button(other._button),
          _label(other._label), _buttonImage(other._buttonImage) {}

    void SetParts(BattleProcessor* processor, UI::CustomButton* button, engine::Label* label, engine::Image* image);
    float GlowValue() const;

protected:
    void Awake() override;

private:
    void OnPress();
    void OnRelease();
    void SetGlow(float value);

    engine::Ref<BattleProcessor> _battleProcessor;
    engine::Ref<UI::CustomButton> _button;
    engine::Ref<engine::Label> _label;
    engine::Ref<engine::Image> _buttonImage;
    // A copy per button, so the glow of one never lights another.
    std::shared_ptr<engine::Material> _material;
    engine::TweenHandle _tween;
};

} // namespace Korvane::Scripts::Scenes::Dungeon
