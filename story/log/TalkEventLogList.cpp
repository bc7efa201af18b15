/*
 * Feeds the log's units to the list scroller, which asks back for a filled cell by index.
 */
#include "story/log/TalkEventLogList.h"

#include "engine/core/GameObject.h"

namespace Korvane::Vellicor {

void TalkEventLogList::SetUnits(std::vector<TalkEventLog::Unit> units) {
    _units = std::move(units);
    if (engine::ListScroller* scroller = _scroller.get()) {
        // The delegate must be in place before the reload, which needs this list's counts and
        // cells.
        scroller->SetDelegate(this);
        scroller->ReloadData(1);
    }
}

engine::ListCellView* TalkEventLogList::GetCellView(engine::ListScroller& scroller, int dataIndex, int) {
    TalkEventLogListCell* cellTemplate = _cellTemplate.get();
    if (!cellTemplate) return nullptr;
    auto* cell = static_cast<TalkEventLogListCell*>(scroller.GetCellView(*cellTemplate));
    // The template may be inactive, so its copy is switched on here.
    cell->gameObject()->SetActive(true);
    cell->Setup(_units.at(static_cast<std::size_t>(dataIndex)));
    return cell;
}

} // namespace Korvane::Vellicor
