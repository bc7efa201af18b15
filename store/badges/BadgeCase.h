#pragma once

#include <array>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::Store {

// The shelf of the six badges, all in effect: every badge is shown when the store opens, and one
// that was hidden until then flashes.
class BadgeCase : public CustomMonoBehaviour {
public:
    static constexpr int BadgeCount = 6;

    BadgeCase() = default;
    BadgeCase(const BadgeCase&) = default;

    // Image n - 1 shows badge n.
    void SetBadgeImage(int id, engine::Image* image) { _badgeImages.at(static_cast<size_t>(id - 1)) = image; }
    engine::Image* badgeImage(int id) const { return _badgeImages.at(static_cast<size_t>(id - 1)).get(); }

protected:
    void Awake() override;

private:
    std::array<engine::Ref<engine::Image>, BadgeCount> _badgeImages;
};

} // namespace Korvane::Scripts::Scenes::Store
