/*
 * Answers the list scroller's questions about row count, row size and row content by passing them
 * to callbacks that a list supplies. Initialize has to come first: it stores the callbacks and the
 * cell template, then registers this object as the scroller's delegate. Until then the answers are
 * zero rows, zero size and no cell.
 */
#include "store/windows/ScrollerController.h"

#include "engine/core/GameObject.h"

namespace Korvane::Scripts::Scenes::Store {

// The callbacks may capture the list that made them, so copying them would make the copy's
// scroller ask the original list.
ScrollerController::ScrollerController(const ScrollerController& other)
    : CustomMonoBehaviour(other), engine::IListScrollerDelegate(other), _scroller(other._scroller) {}

void ScrollerController::Awake() { ScrollerOrOwn(); }

engine::ListScroller* ScrollerController::ScrollerOrOwn() {
    // There is no scene editor to reset the field: the scroller on this object stands in.
    if (!_scroller) _scroller = GetComponent<engine::ListScroller>();
    return _scroller.get();
}

void ScrollerController::Initialize(CountDelegate getNumberOfCells, SizeDelegate getCellViewSize,
                                    SetupDelegate onSetupCellView, const engine::ListCellView* cellPrefab) {
    _getNumberOfCellsDelegate = std::move(getNumberOfCells);
    _getCellViewSizeDelegate = std::move(getCellViewSize);
    _onSetupCellView = std::move(onSetupCellView);
    _cellPrefab = cellPrefab;
    // Set last, so a scroller that asks at once already finds the callbacks and the template.
    if (auto* s = ScrollerOrOwn()) s->SetDelegate(this);
}

void ScrollerController::Reload() {
    auto* s = ScrollerOrOwn();
    if (!s) return;
    // Read before ReloadData, which is told to start from 0, and put back afterwards.
    const float position = s->scrollPosition();
    s->ReloadData(0);
    s->SetScrollPosition(position);
}

void ScrollerController::SetNormalizedScrollPosition(float position) {
    // With a scroll size of 800, a position of 0.5 scrolls to 400.
    if (auto* s = ScrollerOrOwn()) s->SetScrollPosition(s->scrollSize() * position);
}

float ScrollerController::GetNormalizedScrollPosition() const {
    return _scroller ? _scroller->normalizedScrollPosition() : 0.f;
}

int ScrollerController::GetNumberOfCells(engine::ListScroller&) {
    return _getNumberOfCellsDelegate ? _getNumberOfCellsDelegate() : 0;
}

float ScrollerController::GetCellViewSize(engine::ListScroller&, int dataIndex) {
    return _getCellViewSizeDelegate ? _getCellViewSizeDelegate(dataIndex) : 0.f;
}

engine::ListCellView* ScrollerController::GetCellView(engine::ListScroller& scroller, int dataIndex, int) {
    if (!_cellPrefab) return nullptr;
    engine::ListCellView* cell = scroller.GetCellView(*_cellPrefab);
    if (_onSetupCellView) _onSetupCellView(cell, dataIndex);
    return cell;
}

} // namespace Korvane::Scripts::Scenes::Store
