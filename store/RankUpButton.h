#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenHandle.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/ui/CustomButton.h"

namespace Korvane::Scripts::Scenes::Store {

// The button that appears once the next rank's requirements are met. A tap sends it off to the
// right; shown again later it is back in place and tappable.
class RankUpButton : public CustomMonoBehaviour {
public:
    static constexpr float HideDistance = 400.0f;
    static constexpr float HideDuration = 0.5f;

    RankUpButton() = default;
    RankUpButton(const RankUpButton& other)
        : CustomMonoBehaviour(other), _rankUpButton(other._rankUpButton), _particle(other._particle) {}

    // Scene data, set before the object is first activated.
    void SetParts(UI::CustomButton* button, engine::ParticleSystem* particle) {
        _rankUpButton = button;
        _particle = particle;
    }
    UI::CustomButton* button() const { return _rankUpButton.get(); }

    void Hide();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Ref<UI::CustomButton> _rankUpButton;
    engine::Ref<engine::ParticleSystem> _particle;
    engine::Vector3 _homePosition{};
    engine::TweenHandle _hideTween;
    bool _hidden = false;
};

} // namespace Korvane::Scripts::Scenes::Store
