/*
 * Decides which achievements are listed and how much of each one the player sees. Reload collects
 * pointers to the matching master rows in _leters and then tells the scroller, which asks back
 * through the callbacks given in Awake for the row count, the height and the contents of a cell.
 * SetupCellView hands the row at that index to the cell, which reads the save data to choose
 * between the full and the masked form.
 */
#include "menu/achievements/AchievementList.h"

#include <algorithm>
#include <stdexcept>

#include "data/master/MD.h"
#include "data/save/Save.h"
#include "engine/core/Format.h"
#include "engine/ui/RectTransform.h"
#include "foundation/SpriteManager.h"
#include "foundation/StringExtensions.h"
#include "menu/AchievementProgressChecker.h"

namespace Korvane::Scripts::Scenes::Collecting {

using MasterData::AchievementData;
using SaveData::Save;

void AchievementListCell::SetParts(const Parts& parts) {
    _no = parts.no;
    _title = parts.title;
    _description = parts.description;
    _icon = parts.icon;
    _frame = parts.frame;
    _progressGauge = parts.progressGauge;
    _progressLabel = parts.progressLabel;
}

void AchievementListCell::Setup(const AchievementData& achievement) {
    // Only the address is kept, so the master row must outlive the cell.
    _achievement = &achievement;
    _icon->SetSprite(Utility::SpriteManager::GetAtlasSprite(engine::Format("icon_achievement_{0}", achievement.Rank())));
    // Hidden before the early returns below, so a cell that is set up again doesn't keep the gauge
    // of its former row.
    _progressGauge->gameObject()->SetActive(false);
    _no->SetText(engine::Format("No.{0}", achievement.No()));
    if (Save::Achievements().IsCleared(achievement.Id())) {
        _title->SetText(achievement.Title());
        _description->SetText(achievement.Description());
        _frame->SetActive(true);
        return;
    }
    _title->SetText("？？？");
    _frame->SetActive(false);
    // Uncleared and without an open condition: the description stays masked as well as the title.
    if (!achievement.OpenCondition()) {
        _description->SetText("？？？？？");
        return;
    }
    _description->SetText(achievement.Description());
    // A goal of 0 or 1 gets no gauge, which also keeps the divisor below at 2 or more.
    if (achievement.RequiredValue() < 2) return;
    _progressGauge->gameObject()->SetActive(true);
    const int progress = Common::AchievementProgressChecker::GetProgressValue(achievement);
    // The casts keep the fraction: progress 3 of 10 gives 0.3 and the text "3 / 10", where integer
    // division would give 0.
    _progressGauge->SetValue(static_cast<float>(progress) / static_cast<float>(achievement.RequiredValue()));
    _progressLabel->SetText(engine::Format("{0} / {1}", progress, achievement.RequiredValue()));
}

} // namespace Korvane::Scripts::Scenes::Collecting

namespace Korvane::Scripts::Scenes::Store {

using MasterData::AchievementData;
using SaveData::Save;

namespace {

void CheckFilter(AchievementList::Filter filter) {
    // An enum class with an int base can hold any int, so a cast value has to be range-checked.
    const int value = static_cast<int>(filter);
    if (value < 0 || value > 2) throw std::out_of_range("achievement filter " + std::to_string(value));
}

} // namespace

void AchievementList::SetParts(ScrollerController* scroller, Collecting::AchievementListCell* cellPrefab,
                               engine::GameObject* emptyNode) {
    _scroller = scroller;
    _cellPrefab = cellPrefab;
    _emptyNode = emptyNode;
}

void AchievementList::Awake() {
    // Read once from the prefab and captured by value, so all rows share this height.
    const float height = _cellPrefab->rectTransform()->sizeDelta().y;
    _scroller->Initialize([this] { return static_cast<int>(_leters.size()); }, [height](int) { return height; },
                          [this](engine::ListCellView* cell, int index) { SetupCellView(cell, index); },
                          _cellPrefab.get());
}

void AchievementList::ChangeFilter(Filter filter) {
    // Checked before it is stored, so a bad value throws with the old filter and rows intact.
    CheckFilter(filter);
    _filter = filter;
    Reload();
}

void AchievementList::Reload() {
    CheckFilter(_filter);
    _leters.clear();
    // Must stay a reference: the address of a per-pass copy would dangle in _leters.
    for (const auto& row : MasterData::MD::Achievement().GetAllData()) {
        const bool cleared = Save::Achievements().IsCleared(row.Id());
        // Comes before the filter tests, so an uncleared secret row is absent under NotCleared
        // too.
        if (row.Secret() && !cleared) continue;
        if (_filter == Filter::Cleared && !cleared) continue;
        if (_filter == Filter::NotCleared && cleared) continue;
        _leters.push_back(&row);
    }
    // Stable, so rows with equal numbers keep their master data order.
    std::stable_sort(_leters.begin(), _leters.end(),
                     [](const AchievementData* a, const AchievementData* b) { return a->No() < b->No(); });
    _scroller->Reload();
    _emptyNode->SetActive(_leters.empty());
}

void AchievementList::SetupCellView(engine::ListCellView* cellView, int dataIndex) {
    // The cast relies on Awake having given the scroller an AchievementListCell prefab. An index
    // outside the rows makes at() throw; a negative one turns into a huge size_t and throws too.
    static_cast<Collecting::AchievementListCell*>(cellView)->Setup(*_leters.at(static_cast<size_t>(dataIndex)));
}

std::string FilterExtensions::GetTitle(AchievementList::Filter filter) {
    switch (filter) {
    case AchievementList::Filter::All: return StringExtensions::Localized("AchievementFilter/All");
    case AchievementList::Filter::Cleared: return StringExtensions::Localized("AchievementFilter/Cleared");
    case AchievementList::Filter::NotCleared: return StringExtensions::Localized("AchievementFilter/NotCleared");
    }
    throw std::out_of_range("achievement filter " + std::to_string(static_cast<int>(filter)));
}

} // namespace Korvane::Scripts::Scenes::Store
