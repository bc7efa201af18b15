#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "engine/ui/Image.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::Store {

// The rank-up banner: a band opens over a dimmed screen, shows the words with sparkles for a
// while and closes again; about 3.1 s in all.
class RankUpEffect : public CustomMonoBehaviour {
public:
    static constexpr float DimAlpha = 64.0f / 255.0f;
    static constexpr float OpenDuration = 0.3f;
    static constexpr float ShowDuration = 2.5f;

    RankUpEffect() = default;
    RankUpEffect(const RankUpEffect&) = default;

    // Template data.
    void SetParts(engine::Image* frame, engine::GameObject* rankUpLabel, engine::ParticleSystem* effect,
                  engine::Image* background) {
        _frame = frame;
        _rankUpLabel = rankUpLabel;
        _effect = effect;
        _background = background;
    }

    engine::Task<> Play(engine::CancellationToken cancellation);

private:
    static engine::Task<> PlayRoutine(engine::Ref<RankUpEffect> self, engine::CancellationToken cancellation);

    engine::Ref<engine::Image> _frame;
    engine::Ref<engine::GameObject> _rankUpLabel;
    engine::Ref<engine::ParticleSystem> _effect;
    engine::Ref<engine::Image> _background;
};

} // namespace Korvane::Scripts::Scenes::Store
