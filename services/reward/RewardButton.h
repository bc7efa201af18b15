#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/ui/CustomButton.h"
#include "services/reward/RewardAdProcessor.h"

namespace Korvane::Marquet::Reward {

// A scene's reward-offer button: shown 0.2 s after it is made when its scene has an offer; a tap
// makes the offer, and a granted bonus is paid out and the button slides away.
class RewardButton : public CustomMonoBehaviour {
public:
    enum class Scene : int { Store = 0, Quest = 1, Town = 2 };

    static constexpr float ShowDelay = 0.2f;
    static constexpr float HideDistance = 400;
    static constexpr float HideDuration = 0.1f;

    RewardButton() = default;
    RewardButton(const RewardButton& other)
        : CustomMonoBehaviour(other), _rewardButton(other._rewardButton), _particle(other._particle),
          _scene(other._scene) {}

    Scene scene() const { return _scene; }
    void SetScene(Scene scene) { _scene = scene; }
    // Without a button part the button on the component's own object is taken, and that object is
    // what shows and hides.
    void SetParts(Scripts::UI::CustomButton* rewardButton, engine::ParticleSystem* particle) {
        _rewardButton = rewardButton;
        _particle = particle;
    }
    Scripts::UI::CustomButton* rewardButton() const { return _rewardButton.get(); }

    // Shows the button at its place when its scene has an offer (and a window to confirm it), else
    // hides it at once.
    bool ShowIfCan();
    // Throws std::out_of_range naming "_scene" for a scene outside the three.
    bool CanShow() const;
    void Hide();
    engine::Task<> Process(engine::CancellationToken token);
    engine::Task<bool> ProcessStore(engine::CancellationToken token);
    engine::Task<bool> ProcessQuest(engine::CancellationToken token);
    engine::Task<bool> ProcessTown(engine::CancellationToken token);

    // The pay-outs, in the frame of the grant.
    static void PayOutStore(RewardAdProcessor::Category category);
    static void PayOutQuest(RewardAdProcessor::Category category);
    static void PayOutTown(RewardAdProcessor::Category category);

protected:
    void Awake() override;

private:
    engine::GameObject* ShownObject() const;
    void OnClick();

    engine::Ref<Scripts::UI::CustomButton> _rewardButton;
    engine::Ref<engine::ParticleSystem> _particle;
    Scene _scene = Scene::Store;
    engine::Vector3 _placed{};
};

} // namespace Korvane::Marquet::Reward
