/*
 * Declares the window that ties the list, its filter button and the progress counter together. The
 * window holds references to the three, while the button talks to the list directly, so a filter
 * change doesn't pass through the window and leaves the counter as it is.
 */
#pragma once

#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "menu/achievements/AchievementFilterButton.h"
#include "menu/achievements/AchievementList.h"
#include "menu/windows/MenuWindow.h"

namespace Korvane::Scripts::Scenes::Store {

// The achievement window: the counter of cleared achievements, the filter and the list. Its first
// opening plays the achievement tutorial.
class AchievementListWindow : public Menu::MenuWindow {
public:
    // Key shared by RegisterTemplate and Create; the template has to be registered before the
    // first Create.
    static constexpr std::string_view AssetPath = "Prefabs/AchievementListWindow.prefab";

    AchievementListWindow() = default;
    AchievementListWindow(const AchievementListWindow&) = default;

    static AchievementListWindow* Create(engine::Transform* parent = nullptr);
    static void RegisterTemplate();

    // Refreshes the counter and the rows as well as opening, so callers needn't reload first.
    void Open();
    // "cleared<size=-4>/listed</size>": a secret achievement counts once cleared.
    void UpdateProgressLabel();

    AchievementList* achievementList() const { return _achievementList.get(); }
    engine::Label* progressLabel() const { return _progressLabel.get(); }
    _04_Menu::Achievement::AchievementFilterButton* filterButton() const { return _filterButton.get(); }
    // The builder calls this once the parts exist; Open uses the list and the label without a null
    // check.
    void SetParts(AchievementList* list, engine::Label* progressLabel,
                  _04_Menu::Achievement::AchievementFilterButton* filterButton);

protected:
    void Awake() override;

private:
    engine::Ref<AchievementList> _achievementList;
    engine::Ref<engine::Label> _progressLabel;
    engine::Ref<_04_Menu::Achievement::AchievementFilterButton> _filterButton;
};

} // namespace Korvane::Scripts::Scenes::Store
