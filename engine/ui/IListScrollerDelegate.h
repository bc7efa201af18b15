#pragma once

namespace engine {

class ListScroller;
class ListCellView;

// What a ListScroller asks of the list it shows. The scroller asks for sizes on every reload and
// for cell views only for rows that come into view.
class IListScrollerDelegate {
 public:
  virtual ~IListScrollerDelegate() = default;
  virtual int GetNumberOfCells(ListScroller& scroller) = 0;
  // The row's height along the scroll axis.
  virtual float GetCellViewSize(ListScroller& scroller, int dataIndex) = 0;
  // A cell set up for the row: normally scroller.GetCellView(template), then filled in.
  // `cellIndex` is the row's place in the list (the same as dataIndex: the list does not loop).
  virtual ListCellView* GetCellView(ListScroller& scroller, int dataIndex, int cellIndex) = 0;
};

}  // namespace engine
