#pragma once

#include "data/master/AchievementData.h"
#include "data/master/types/AchievementCategory.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/CustomMonoBehaviour.h"
#include "menu/AchievementClearQueue.h"

namespace Korvane::Marquet {

// Awards achievements: after an action, the uncleared achievements of its category whose
// condition is now met are marked cleared and announced one at a time by a banner that slides
// down from the top, holds and slides back. Lives in the main scene, its banner above the windows.
class AchievementClearNotifier : public CustomMonoBehaviour {
public:
    using AchievementCategory = Scripts::MasterData::Types::AchievementCategory;
    using AchievementData = Scripts::MasterData::AchievementData;

    static constexpr float HiddenOffset = 200;
    static constexpr float SlideDuration = 0.5f;
    static constexpr float HoldDuration = 1.5f;

    AchievementClearNotifier() = default;
    AchievementClearNotifier(const AchievementClearNotifier&) = default;

    // Checks `category` (None: all), then AllComplete. Nothing before the opening tutorial has
    // ended, nor while no notifier is alive. Ends once the banners this call started are shown.
    static engine::Task<> NotifyIfNeededAsync(AchievementCategory category);
    static AchievementClearNotifier* Instance();

    // Builds the banner in the scene being built: its own canvas above the windows.
    static AchievementClearNotifier* Build();

    bool IsNotifying() const { return _isNotifying; }
    engine::GameObject* view() const { return _view.get(); }
    engine::Label* titleLabel() const { return _titleLabel.get(); }
    engine::Image* icon() const { return _icon.get(); }
    engine::Vector3 defaultViewPosition() const { return _defaultViewPosition; }
    engine::Vector3 hiddenViewPosition() const { return _hiddenViewPosition; }
    void SetParts(engine::GameObject* view, engine::Image* icon, engine::Label* titleLabel);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static engine::Task<> InternalNotifyIfNeededAsync(engine::Ref<AchievementClearNotifier> self,
                                                      AchievementCategory category);
    static engine::Task<> NotifyClearedAchievementsAsync(engine::Ref<AchievementClearNotifier> self,
                                                         engine::CancellationToken token);
    static engine::Task<> ShowClearPanel(engine::Ref<AchievementClearNotifier> self, const AchievementData* data,
                                         engine::CancellationToken token);

    engine::Ref<engine::GameObject> _view;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Label> _titleLabel;
    engine::Vector3 _defaultViewPosition{};
    engine::Vector3 _hiddenViewPosition{};
    AchievementClearQueue _achievementsToNotify;
    bool _isNotifying = false;
};

} // namespace Korvane::Marquet

namespace Korvane::Scripts::Menu::Achievements {
using Korvane::Marquet::AchievementClearNotifier;
} // namespace Korvane::Scripts::Menu::Achievements
