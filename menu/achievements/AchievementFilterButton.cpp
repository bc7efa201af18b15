/*
 * Each tap moves the filter one step, and every change goes through SetFilter, so the stored
 * value, the list's rows and the caption stay in agreement.
 */
#include "menu/achievements/AchievementFilterButton.h"

#include <stdexcept>

#include "menu/windows/MenuSound.h"

namespace Korvane::Scripts::Scenes::_04_Menu::Achievement {

void AchievementFilterButton::SetParts(UI::CustomButton* button, engine::Label* label, Store::AchievementList* list) {
    _button = button;
    _label = label;
    _achievementList = list;
}

void AchievementFilterButton::Awake() {
    _button->OnClickAsObservable()
        .Subscribe([this](engine::Unit) {
            Menu::PlayMenuSe(Common::Audio::Se::Tab, 0.4f);
            ChangeFilter();
        })
        .AddTo(this);
    // Uses the full SetFilter although _filter is already All: the builder leaves the caption
    // empty, and this call gives it its first text.
    SetFilter(Filter::All);
}

void AchievementFilterButton::SetFilter(Filter filter) {
    _filter = filter;
    _achievementList->ChangeFilter(filter);
    _label->SetText(Store::FilterExtensions::GetTitle(filter));
}

void AchievementFilterButton::ChangeFilter() {
    switch (_filter) {
    case Filter::All: SetFilter(Filter::Cleared); return;
    case Filter::Cleared: SetFilter(Filter::NotCleared); return;
    case Filter::NotCleared: SetFilter(Filter::All); return;
    }
    // Reached only when _filter holds a value outside the enum, since each case returns.
    throw std::out_of_range("achievement filter " + std::to_string(static_cast<int>(_filter)));
}

} // namespace Korvane::Scripts::Scenes::_04_Menu::Achievement
