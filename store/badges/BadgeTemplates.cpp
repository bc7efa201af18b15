/*
 * Builds the badge case while it is switched off and switches it on last, so that its Awake finds
 * the badges already in place.
 */
#include "store/badges/BadgeTemplates.h"

#include <string>

#include "store/StoreLayout.h"
#include "store/badges/BadgeEffectPlayer.h"

namespace Korvane::Scripts::Scenes::Store {

namespace {
constexpr engine::Vector2 ShelfSize{300, 60};
constexpr engine::Vector2 BadgeSize{44, 44};
constexpr float BadgeStep = 46;
constexpr float BadgeY = 26;
} // namespace

BadgeCase* BadgeTemplates::BuildBadgeCase(engine::Transform* canvas, engine::Vector2 position) {
    engine::RectTransform* root = StoreLayout::Node(canvas, "BadgeCase", position, ShelfSize);
    root->gameObject()->SetActive(false);
    StoreLayout::Picture(root, "Shelf", "store_badge_shelf", {0, -8}, ShelfSize);
    auto* badgeCase = root->gameObject()->AddComponent<BadgeCase>();
    for (int id = 1; id <= BadgeCase::BadgeCount; ++id) {
        // Centres the six badges on the shelf: badge 1 sits at -2.5 * 46 = -115, badge 6 at 115.
        const float x = (static_cast<float>(id) - 3.5f) * BadgeStep;
        engine::Image* badge =
            StoreLayout::Picture(root, "Badge" + std::to_string(id), "icon_badge_" + std::to_string(id), {x, BadgeY}, BadgeSize);
        // Hidden before the effect is added, so the effect's Awake waits until the case shows the
        // badge, and SetImage comes first.
        badge->gameObject()->SetActive(false);
        badge->gameObject()->AddComponent<BadgeEffectPlayer>()->SetImage(badge);
        badgeCase->SetBadgeImage(id, badge);
    }
    root->gameObject()->SetActive(true);
    return badgeCase;
}

} // namespace Korvane::Scripts::Scenes::Store
