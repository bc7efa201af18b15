/*
 * A button component that owns the current filter choice and pushes it to an AchievementList and
 * to its own caption.
 */
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/ui/CustomButton.h"
#include "menu/achievements/AchievementList.h"

namespace Korvane::Scripts::Scenes::_04_Menu::Achievement {

// Cycles the list's filter: all, cleared, not cleared, all again. Starts at all.
class AchievementFilterButton : public CustomMonoBehaviour {
public:
    using Filter = Store::AchievementList::Filter;

    AchievementFilterButton() = default;
    AchievementFilterButton(const AchievementFilterButton&) = default;

    // Reloads the list and rewrites the caption even when the filter is the one already set.
    void SetFilter(Filter filter);
    void ChangeFilter();
    Filter filter() const { return _filter; }

    // All three parts must be set by the time Awake runs, as it uses each of them without a null
    // check.
    void SetParts(UI::CustomButton* button, engine::Label* label, Store::AchievementList* list);
    UI::CustomButton* button() const { return _button.get(); }
    engine::Label* label() const { return _label.get(); }

protected:
    void Awake() override;

private:
    engine::Ref<UI::CustomButton> _button;
    engine::Ref<engine::Label> _label;
    engine::Ref<Store::AchievementList> _achievementList;
    Filter _filter = Filter::All;
};

} // namespace Korvane::Scripts::Scenes::_04_Menu::Achievement
