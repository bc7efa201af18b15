/*
 * Turns a toggle's tick on, either at rest or with a short springing pop; hiding it is left to the
 * caller.
 */
#include "collecting/party/TogglePop.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"

namespace Korvane::Scripts::Scenes::Collecting::PartySelect {

void TogglePop::ShowTick(engine::Image* tick, bool pop) {
    if (!tick) return;
    tick->gameObject()->SetActive(true);
    engine::Transform* t = tick->transform();
    if (!pop) {
        t->SetLocalScale({1, 1, 1});
        return;
    }
    t->SetLocalScale({1.5f, 1.5f, 1});
    // The link ties the tween to the tick's object, so it does not outlive it.
    engine::DOScale(t, 1.0f, 0.15f).SetEase(engine::Ease::OutBack).SetLink(tick->gameObject());
}

} // namespace Korvane::Scripts::Scenes::Collecting::PartySelect
