#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {

class RectTransform;

// A cell of a ListScroller: the root component of a cell template. The scroller makes copies of
// the template as the list needs them and hands cells that scrolled out of view back out for
// other rows (recycling), so a cell shows whatever row it was last set up for. Derive from it for
// a cell with fields of its own.
class ListCellView : public Component {
 public:
  ListCellView() = default;
  ListCellView(const ListCellView&) = default;

  // Which template the cell comes from; cells are recycled only for the same identifier. Empty:
  // the template object's name.
  const std::string& cellIdentifier() const { return _cellIdentifier; }
  void SetCellIdentifier(std::string id) { _cellIdentifier = std::move(id); }

  // The row it shows, or -1 while it waits to be recycled.
  int dataIndex() const { return _dataIndex; }
  // Whether the scroller shows it now.
  bool active() const { return _active; }

  RectTransform* rectTransform() const;

 private:
  friend class ListScroller;
  std::string _cellIdentifier;
  int _dataIndex = -1;
  bool _active = false;
};

}  // namespace engine
