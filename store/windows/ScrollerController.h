#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/ui/IListScrollerDelegate.h"
#include "engine/ui/ListCellView.h"
#include "engine/ui/ListScroller.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::Store {

// The one go-between of every list of the game and the list scroller on the same object: the list
// hands it its count, size and set-up callbacks and a cell template; the scroller asks it.
class ScrollerController : public CustomMonoBehaviour, public engine::IListScrollerDelegate {
public:
    using CountDelegate = std::function<int()>;
    using SizeDelegate = std::function<float(int)>;
    using SetupDelegate = std::function<void(engine::ListCellView*, int)>;

    ScrollerController() = default;
    // A copy keeps the scroller (remapped to the copy's) but no callbacks: its own list sets it up.
    ScrollerController(const ScrollerController& other);

    void Initialize(CountDelegate getNumberOfCells, SizeDelegate getCellViewSize, SetupDelegate onSetupCellView,
                    const engine::ListCellView* cellPrefab);
    // Reloads every cell and keeps the scroll position (the scroller clamps it to the new list).
    void Reload();
    void SetNormalizedScrollPosition(float position);
    float GetNormalizedScrollPosition() const;

    void SetScroller(engine::ListScroller* scroller) { _scroller = scroller; }
    engine::ListScroller* scroller() const { return _scroller.get(); }

    int GetNumberOfCells(engine::ListScroller& scroller) override;
    float GetCellViewSize(engine::ListScroller& scroller, int dataIndex) override;
    engine::ListCellView* GetCellView(engine::ListScroller& scroller, int dataIndex, int cellIndex) override;

protected:
    void Awake() override;

private:
    engine::ListScroller* ScrollerOrOwn();

    engine::Ref<engine::ListScroller> _scroller;
    CountDelegate _getNumberOfCellsDelegate;
    SizeDelegate _getCellViewSizeDelegate;
    SetupDelegate _onSetupCellView;
    const engine::ListCellView* _cellPrefab = nullptr;
};

} // namespace Korvane::Scripts::Scenes::Store
