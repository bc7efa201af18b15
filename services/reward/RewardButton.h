#pragma once

#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Marquet::Reward {

// A scene's reward-offer button. No offer is made yet, so its object hides itself when created.
class RewardButton : public CustomMonoBehaviour {
public:
    enum class Scene : int { Store = 0, Quest = 1, Town = 2 };

    RewardButton() = default;
    RewardButton(const RewardButton&) = default;

    Scene scene() const { return _scene; }
    void SetScene(Scene scene) { _scene = scene; }

protected:
    void Awake() override;

private:
    Scene _scene = Scene::Store;
};

} // namespace Korvane::Marquet::Reward
