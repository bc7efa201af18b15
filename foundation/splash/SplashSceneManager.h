#pragma once

#include <any>
#include <string>

#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "engine/ui/Label.h"
#include "foundation/AbstractSceneManager.h"

namespace Korvane::Scripts::Scenes::Splash {

// The first content scene of every launch (and the one a save download returns to). Once shown
// it runs start-up: analytics, the backend login, the lock of a device whose save moved to
// another device, the restored-save notice, at least one second of splash, the loaded effect,
// then a white fade into player select on a first game or into the store.
class SplashSceneManager : public Common::AbstractSceneManager {
public:
    static constexpr float MinimumSeconds = 1.0f;
    static constexpr float LoadedHoldSeconds = 0.8f;
    static constexpr float FirstGameFade = 0.5f;
    static constexpr float StoreFade = 0.2f;
    static constexpr float LockRepeatSeconds = 3.0f;
    static constexpr float RestoredHoldSeconds = 1.0f;

    SplashSceneManager() = default;
    SplashSceneManager(const SplashSceneManager&) = default;

    void OnInitialize(const std::any& initializeParameter) override;
    void OnEnter() override;
    void OnEnterTransitionFinished() override;
    std::string GetSceneName() const override { return "SplashScene"; }

    // Template fields.
    void SetParts(engine::Label* versionLabel, engine::Label* loadingLabel, engine::ParticleSystem* loadedParticle);
    engine::Label* versionLabel() const { return _versionLabel.get(); }
    engine::Label* loadingLabel() const { return _loadingLabel.get(); }
    engine::ParticleSystem* loadedParticle() const { return _loadedParticle.get(); }

private:
    static engine::Task<> ProcessAsync(engine::Ref<SplashSceneManager> self, engine::CancellationToken token);
    static engine::Task<> CheckTransferredAsync(engine::Ref<SplashSceneManager> self, engine::CancellationToken token);
    static engine::Task<> NoticeRestoredAsync(engine::Ref<SplashSceneManager> self, engine::CancellationToken token);
    void OnLoaded();

    engine::Ref<engine::Label> _versionLabel;
    engine::Ref<engine::Label> _loadingLabel;
    engine::Ref<engine::ParticleSystem> _loadedParticle;
};

} // namespace Korvane::Scripts::Scenes::Splash
