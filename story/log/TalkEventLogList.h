/*
 * Keeps the log's units and acts as the scroller's delegate. SetParts connects the scroller and
 * the cell template, then SetUnits stores the units and reloads the scroller, which gets the cell
 * count, height and contents from here.
 */
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/IListScrollerDelegate.h"
#include "engine/ui/ListScroller.h"
#include "engine/ui/ScrollRect.h"
#include "story/log/TalkEventLogListCell.h"
#include "story/player/TalkEventLog.h"

namespace Korvane::Vellicor {

// The log's messages, oldest first, in cells of one height.
class TalkEventLogList : public engine::Component, public engine::IListScrollerDelegate {
public:
    // Declared because the copy constructor below suppresses the implicit one.
    TalkEventLogList() = default;
    // Copies the parts but not the units, so a list copied from one with five units reports 0
    // cells until its own SetUnits.
    TalkEventLogList(const TalkEventLogList& other)
        : engine::Component(other), engine::IListScrollerDelegate(other), _scroller(other._scroller),
          _cellTemplate(other._cellTemplate) {}

    // A copy of the units; the list opens on the newest.
    void SetUnits(std::vector<TalkEventLog::Unit> units);
    const std::vector<TalkEventLog::Unit>& Units() const { return _units; }
    engine::ListScroller* scroller() const { return _scroller.get(); }

    int GetNumberOfCells(engine::ListScroller&) override { return static_cast<int>(_units.size()); }
    float GetCellViewSize(engine::ListScroller&, int) override { return TalkEventLogListCell::Height; }
    engine::ListCellView* GetCellView(engine::ListScroller& scroller, int dataIndex, int cellIndex) override;

    // Call this before SetUnits: without a scroller the units are stored but nothing is reloaded.
    void SetParts(engine::ListScroller* scroller, TalkEventLogListCell* cellTemplate) {
        _scroller = scroller;
        _cellTemplate = cellTemplate;
    }

private:
    engine::Ref<engine::ListScroller> _scroller;
    engine::Ref<TalkEventLogListCell> _cellTemplate;
    std::vector<TalkEventLog::Unit> _units;
};

} // namespace Korvane::Vellicor
