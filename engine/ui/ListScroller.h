#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class IListScrollerDelegate;
class ListCellView;
class RectTransform;
class ScrollRect;

// A vertical list that makes cells only for the rows in view, over the ScrollRect on its object.
// Its delegate tells it how many rows there are, how tall each is, and hands it a set-up cell per
// row; cells that leave the view are put aside and handed out again by GetCellView for the next
// row that needs one of that template.
//
// Rows are stacked from the top of the ScrollRect's content (paddingTop, then each row and
// spacing between, then paddingBottom); the content is given that height with its top anchored to
// the viewport's top, so its anchored y is how far the list is scrolled. The scroll position runs
// from 0 (top) to scrollSize() (the content's height beyond the viewport's). Each cell is pinned
// to the content's top at its row's offset with its row's height; its horizontal placement is the
// template's.
//
// The first update after a delegate is set loads the list; ReloadData loads it again after the
// rows changed (every visible cell is set up anew).
class ListScroller : public Component {
 public:
  ListScroller() = default;
  // A copy gets no delegate and no cells: its own list sets it up.
  ListScroller(const ListScroller& other);

  IListScrollerDelegate* Delegate() const;
  void SetDelegate(IListScrollerDelegate* d);
  ScrollRect* scrollRect() const;
  void SetScrollRect(ScrollRect* s) { _scrollRect = s; }

  float spacing() const { return _spacing; }
  void SetSpacing(float s) { _spacing = s; }
  float paddingTop() const { return _paddingTop; }
  void SetPaddingTop(float p) { _paddingTop = p; }
  float paddingBottom() const { return _paddingBottom; }
  void SetPaddingBottom(float p) { _paddingBottom = p; }

  // Asks the delegate for the rows again, then jumps to scrollPositionFactor x scrollSize()
  // (0: the top, 1: the bottom).
  void ReloadData(float scrollPositionFactor = 0);
  // A cell of the template's kind: one put aside earlier when there is one, else a new copy
  // under the content. For the delegate's GetCellView.
  ListCellView* GetCellView(const ListCellView& cellTemplate);

  float scrollPosition() const;
  // Jumps there at once (clamped; any coasting stops) and brings the cells in line.
  void SetScrollPosition(float position);
  float scrollSize() const;
  // scrollPosition / scrollSize: 0 at the top, 1 at the bottom (0 when nothing scrolls).
  float normalizedScrollPosition() const;
  void SetNormalizedScrollPosition(float n) { SetScrollPosition(n * scrollSize()); }
  // Jumps so the row's top is at the view's top (or as near as the ends allow).
  void JumpToDataIndex(int dataIndex);

  // As of the last load.
  int numberOfCells() const { return static_cast<int>(_sizes.size()); }
  float cellOffset(int dataIndex) const;
  // The rows in view, first and last; -1 for both when none.
  int startDataIndex() const { return _start; }
  int endDataIndex() const { return _end; }
  // The cells shown now, by row.
  std::vector<ListCellView*> activeCellViews() const;
  ListCellView* GetCellViewAtDataIndex(int dataIndex) const;
  // Cells put aside for reuse.
  std::size_t recycledCount() const { return _recycled.size(); }

  // Brings the cells in line with the scroll position now (scrolling does it by itself).
  void RefreshActiveCellViews();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  RectTransform* content() const;
  float viewHeight() const;
  void Recycle(ListCellView* cell);
  void RecycleAll();
  void Place(ListCellView* cell, int dataIndex);

  Ref<ScrollRect> _scrollRect;
  IListScrollerDelegate* _delegate = nullptr;
  Ref<Object> _delegateObject;  // the delegate, when it is a scene object: it may be destroyed
  bool _delegateIsObject = false;
  float _spacing = 0, _paddingTop = 0, _paddingBottom = 0;

  bool _loaded = false;
  bool _refreshing = false;
  bool _reloadAgain = false;
  float _reloadFactor = 0;
  std::vector<float> _sizes;
  std::vector<float> _offsets;
  int _start = -1, _end = -1;
  std::vector<Ref<ListCellView>> _active;  // by row
  std::vector<Ref<ListCellView>> _recycled;
  int _listener = 0;
  float _lastPosition = -1, _lastViewHeight = -1;
};

}  // namespace engine
