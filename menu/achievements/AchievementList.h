#pragma once

#include <string>
#include <vector>

#include "data/master/AchievementData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListCellView.h"
#include "engine/ui/Slider.h"
#include "foundation/CustomMonoBehaviour.h"
#include "store/windows/ScrollerController.h"

namespace Korvane::Scripts::Scenes::Collecting {

// One achievement row of the list: number, icon, and what of the title, description and
// progress the player may see yet.
class AchievementListCell : public engine::ListCellView {
public:
    AchievementListCell() = default;
    AchievementListCell(const AchievementListCell&) = default;

    void Setup(const MasterData::AchievementData& achievement);

    struct Parts {
        engine::Label* no;
        engine::Label* title;
        engine::Label* description;
        engine::Image* icon;
        engine::GameObject* frame;
        engine::Slider* progressGauge;
        engine::Label* progressLabel;
    };
    void SetParts(const Parts& parts);

    engine::Label* no() const { return _no.get(); }
    engine::Label* title() const { return _title.get(); }
    engine::Label* description() const { return _description.get(); }
    engine::Image* icon() const { return _icon.get(); }
    engine::GameObject* frame() const { return _frame.get(); }
    engine::Slider* progressGauge() const { return _progressGauge.get(); }
    engine::Label* progressLabel() const { return _progressLabel.get(); }
    const MasterData::AchievementData* achievement() const { return _achievement; }

private:
    engine::Ref<engine::Label> _no;
    engine::Ref<engine::Label> _title;
    engine::Ref<engine::Label> _description;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::GameObject> _frame;
    engine::Ref<engine::Slider> _progressGauge;
    engine::Ref<engine::Label> _progressLabel;
    const MasterData::AchievementData* _achievement = nullptr;
};

} // namespace Korvane::Scripts::Scenes::Collecting

namespace Korvane::Scripts::Scenes::Store {

// The achievements shown, in number order: secret ones only once cleared, filtered by the
// current filter.
class AchievementList : public CustomMonoBehaviour {
public:
    enum class Filter : int { All = 0, Cleared = 1, NotCleared = 2 };

    AchievementList() = default;
    AchievementList(const AchievementList&) = default;

    // Throws std::out_of_range for a value outside the three filters.
    void ChangeFilter(Filter filter);
    void Reload();
    void SetupCellView(engine::ListCellView* cellView, int dataIndex);

    Filter filter() const { return _filter; }
    const std::vector<const MasterData::AchievementData*>& rows() const { return _leters; }

    void SetParts(ScrollerController* scroller, Collecting::AchievementListCell* cellPrefab, engine::GameObject* emptyNode);
    ScrollerController* scroller() const { return _scroller.get(); }
    engine::GameObject* emptyNode() const { return _emptyNode.get(); }

protected:
    void Awake() override;

private:
    engine::Ref<ScrollerController> _scroller;
    engine::Ref<Collecting::AchievementListCell> _cellPrefab;
    engine::Ref<engine::GameObject> _emptyNode;
    std::vector<const MasterData::AchievementData*> _leters;
    Filter _filter = Filter::All;
};

// The localised names of the filters.
namespace FilterExtensions {
// Throws std::out_of_range for a value outside the three filters.
std::string GetTitle(AchievementList::Filter filter);
} // namespace FilterExtensions

} // namespace Korvane::Scripts::Scenes::Store
