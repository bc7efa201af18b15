/*
 * Switches on each badge picture the case was given.
 */
#include "store/badges/BadgeCase.h"

#include "store/badges/BadgeEffectPlayer.h"

namespace Korvane::Scripts::Scenes::Store {

void BadgeCase::Awake() {
    for (auto& image : _badgeImages) {
        if (!image) continue;
        engine::GameObject* go = image->gameObject();
        const bool wasActive = go->activeInHierarchy();
        go->SetActive(true);
        // A badge under a hidden parent stays invisible even when switched on, so it gets no
        // flash.
        if (!wasActive && go->activeInHierarchy()) {
            if (auto* effect = go->GetComponent<BadgeEffectPlayer>()) effect->Flash();
        }
    }
}

} // namespace Korvane::Scripts::Scenes::Store
