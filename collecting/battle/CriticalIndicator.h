#pragma once

#include "collecting/battle/Monster.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::Dungeon {

// The picture of the striking soldier that pops up over a monster at a hit against its weakness.
class CriticalIndicator : public CustomMonoBehaviour {
public:
    CriticalIndicator() = default;
    CriticalIndicator(const CriticalIndicator& other)
        : CustomMonoBehaviour(other), _monster(other._monster), _criticalImage(other._criticalImage) {}

    void SetParts(Monster* monster, engine::Image* criticalImage);
    static bool IsCritical(const Attack& attack, const Monster& monster);

protected:
    void Awake() override;

private:
    void OnDamage(Attack* attack);
    void PopUp(int soldierId);

    engine::Ref<Monster> _monster;
    engine::Ref<engine::Image> _criticalImage;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::TweenHandle _tween;
    bool _isInitialized = false;
};

} // namespace Korvane::Scripts::Scenes::Dungeon
