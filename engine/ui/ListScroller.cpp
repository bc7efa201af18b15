/*
 * Shows a vertical list by placing cells only for the rows in view. ReloadData asks the delegate
 * for the row count and sizes, turns them into running offsets and sizes the content.
 * RefreshActiveCellViews then finds the visible rows by binary search, recycles cells outside them
 * and asks the delegate for the missing ones, which can reuse a recycled cell through GetCellView.
 * It runs on scroll events, and LateUpdate catches other moves and resizes. _offsets and _sizes
 * are parallel, with one entry per row.
 */
#include "engine/ui/ListScroller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/IListScrollerDelegate.h"
#include "engine/ui/ListCellView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

namespace {

const std::string& IdentifierOf(const ListCellView& cell) {
  // The cell's own identifier wins; without one its object's name is used, and a cell with neither
  // yields the empty string.
  if (!cell.cellIdentifier().empty() || !cell.gameObject()) return cell.cellIdentifier();
  return cell.gameObject()->name();
}

}  // namespace

// Takes over settings alone: the delegate, row data and cells stay with the other scroller.
ListScroller::ListScroller(const ListScroller& other)
    : Component(other),
      _scrollRect(other._scrollRect),
      _spacing(other._spacing),
      _paddingTop(other._paddingTop),
      _paddingBottom(other._paddingBottom) {}

IListScrollerDelegate* ListScroller::Delegate() const {
  // A delegate that is an engine Object is seen to be gone here, before the raw pointer is used.
  // Any other kind gives no such sign, so its owner must call SetDelegate(nullptr) before
  // destroying it.
  if (_delegateIsObject && !_delegateObject) return nullptr;
  return _delegate;
}

void ListScroller::SetDelegate(IListScrollerDelegate* d) {
  _delegate = d;
  auto* object = dynamic_cast<Object*>(d);
  _delegateObject = object;
  _delegateIsObject = object != nullptr;
  // The next LateUpdate with a delegate present loads the rows from the top, unless ReloadData is
  // called sooner; until then refreshes do nothing.
  _loaded = false;
}

ScrollRect* ListScroller::scrollRect() const {
  if (ScrollRect* s = _scrollRect.get()) return s;
  return gameObject() ? gameObject()->GetComponent<ScrollRect>() : nullptr;
}

RectTransform* ListScroller::content() const {
  ScrollRect* s = scrollRect();
  return s ? s->content() : nullptr;
}

float ListScroller::viewHeight() const {
  ScrollRect* s = scrollRect();
  return s ? std::max(0.f, s->viewBounds().height) : 0.f;
}

void ListScroller::Awake() {
  if (!_scrollRect && gameObject()) _scrollRect = gameObject()->GetComponent<ScrollRect>();
}

void ListScroller::OnEnable() {
  if (ScrollRect* s = scrollRect())
    _listener = s->onValueChanged.AddListener([this](Vector2) { RefreshActiveCellViews(); });
}

void ListScroller::OnDisable() {
  if (_listener)
    if (ScrollRect* s = scrollRect()) s->onValueChanged.RemoveListener(_listener);
  _listener = 0;
}

void ListScroller::LateUpdate() {
  if (!_loaded) {
    if (Delegate()) ReloadData(0);
    return;
  }
  // Moves the listener did not hear of (the content set from code, the view resized).
  if (scrollPosition() != _lastPosition || viewHeight() != _lastViewHeight) RefreshActiveCellViews();
}

float ListScroller::scrollSize() const {
  // With paddings of 10, spacing 5 and three rows of 40, the offsets are 10, 55 and 100 and the
  // total is 150. A view 100 high leaves 50 to scroll; one 200 high leaves 0.
  float total = _sizes.empty() ? _paddingTop + _paddingBottom : _offsets.back() + _sizes.back() + _paddingBottom;
  return std::max(0.f, total - viewHeight());
}

float ListScroller::scrollPosition() const {
  RectTransform* c = content();
  if (!c) return 0;
  // The content hangs from its top edge, so y grows as the list scrolls down. A y beyond either
  // end reads as that end.
  return std::clamp(c->anchoredPosition().y, 0.f, scrollSize());
}

float ListScroller::normalizedScrollPosition() const {
  float size = scrollSize();
  return size > 0 ? scrollPosition() / size : 0.f;
}

void ListScroller::SetScrollPosition(float position) {
  RectTransform* c = content();
  if (!c) return;
  // NaN would pass through the clamp, since every comparison with it is false.
  if (std::isnan(position)) position = 0;
  position = std::clamp(position, 0.f, scrollSize());
  if (ScrollRect* s = scrollRect()) s->StopMovement();
  Vector2 a = c->anchoredPosition();
  if (a.y != position) c->SetAnchoredPosition({a.x, position});
  // Called directly, so the cells are brought up to date even if y did not change or no scroll
  // event follows.
  RefreshActiveCellViews();
}

float ListScroller::cellOffset(int dataIndex) const {
  if (dataIndex < 0 || dataIndex >= numberOfCells()) return 0;
  return _offsets[static_cast<std::size_t>(dataIndex)];
}

void ListScroller::JumpToDataIndex(int dataIndex) {
  if (_sizes.empty()) return;
  // An index out of range goes to the nearest row. The position is clamped as well, so a late row
  // may not reach the top: with a scroll size of 50, a row at offset 100 stops the list at 50.
  SetScrollPosition(cellOffset(std::clamp(dataIndex, 0, numberOfCells() - 1)));
}

void ListScroller::ReloadData(float scrollPositionFactor) {
  if (_refreshing) {
    // Asked from inside the delegate: once the current pass is over.
    _reloadAgain = true;
    // Several requests during one pass become a single reload with the last factor.
    _reloadFactor = scrollPositionFactor;
    return;
  }
  _loaded = true;
  // Cells are matched to rows by index alone, so all of them must go back for the delegate to be
  // asked again about changed data.
  RecycleAll();
  _sizes.clear();
  _offsets.clear();
  IListScrollerDelegate* d = Delegate();
  int count = d ? std::max(0, d->GetNumberOfCells(*this)) : 0;
  _sizes.reserve(static_cast<std::size_t>(count));
  _offsets.reserve(static_cast<std::size_t>(count));
  float y = _paddingTop;
  for (int i = 0; i < count; ++i) {
    d = Delegate();  // the delegate may have gone while it answered
    float size = d ? d->GetCellViewSize(*this, i) : 0;
    // The negated test also catches NaN. A negative, NaN or infinite size would spoil the offsets
    // after it and the order the binary search relies on.
    if (!(size >= 0) || std::isinf(size)) size = 0;
    _offsets.push_back(y);
    _sizes.push_back(size);
    // Spacing goes between rows only; the last one is followed by the bottom padding alone.
    y += size + (i + 1 < count ? _spacing : 0);
  }
  if (RectTransform* c = content()) {
    // With anchors and pivot at the top, y = 0 shows the start of the list and a taller content
    // grows downwards.
    c->SetAnchorMin({c->anchorMin().x, 1});
    c->SetAnchorMax({c->anchorMax().x, 1});
    c->SetPivot({c->pivot().x, 1});
    c->SetSizeDelta({c->sizeDelta().x, y + _paddingBottom});
  }
  // A clamped position is never -1, so LateUpdate still refreshes if SetScrollPosition returns
  // early for lack of content.
  _lastPosition = -1;
  if (std::isnan(scrollPositionFactor)) scrollPositionFactor = 0;
  SetScrollPosition(std::clamp(scrollPositionFactor, 0.f, 1.f) * scrollSize());
}

ListCellView* ListScroller::GetCellView(const ListCellView& cellTemplate) {
  const std::string& id = IdentifierOf(cellTemplate);
  for (auto it = _recycled.begin(); it != _recycled.end(); ++it) {
    ListCellView* cell = it->get();
    if (!cell || cell->_cellIdentifier != id) continue;
    // Taken out before it is returned, so that the same cell is not handed out for two rows.
    _recycled.erase(it);
    return cell;
  }
  RectTransform* parent = content();
  ListCellView* cell = GameObject::Instantiate(cellTemplate, parent ? static_cast<Transform*>(parent) : transform(), false);
  // The search above compares this field itself, which would be empty in a copy of a template
  // known only by its object's name.
  if (cell) cell->_cellIdentifier = id;
  return cell;
}

void ListScroller::Recycle(ListCellView* cell) {
  cell->_active = false;
  cell->_dataIndex = -1;
  if (GameObject* go = cell->gameObject()) go->SetActive(false);
  _recycled.emplace_back(cell);
}

void ListScroller::RecycleAll() {
  // The list is moved out first, because deactivating a cell may run code that reaches this
  // scroller.
  auto active = std::move(_active);
  _active.clear();
  for (auto& r : active)
    if (ListCellView* cell = r.get()) Recycle(cell);
  _start = _end = -1;
}

void ListScroller::Place(ListCellView* cell, int dataIndex) {
  cell->_dataIndex = dataIndex;
  cell->_active = true;
  GameObject* go = cell->gameObject();
  if (!go) return;
  RectTransform* c = content();
  if (c && go->parent() != c->gameObject()) go->SetParent(c->gameObject(), false);
  if (!go->activeSelf()) go->SetActive(true);
  if (RectTransform* rt = RectTransform::Of(go)) {
    rt->SetAnchorMin({rt->anchorMin().x, 1});
    rt->SetAnchorMax({rt->anchorMax().x, 1});
    rt->SetPivot({rt->pivot().x, 1});
    rt->SetSizeDelta({rt->sizeDelta().x, _sizes[static_cast<std::size_t>(dataIndex)]});
    // y points up, so a row at offset 55 sits at -55 from the content's top edge.
    rt->SetAnchoredPosition({rt->anchoredPosition().x, -_offsets[static_cast<std::size_t>(dataIndex)]});
  }
}

void ListScroller::RefreshActiveCellViews() {
  // Placing cells and calling the delegate can lead back here; a nested pass would change _active
  // while it is being walked.
  if (_refreshing || !_loaded) return;
  _refreshing = true;
  float position = scrollPosition(), height = viewHeight();
  _lastPosition = position;
  _lastViewHeight = height;

  // Rows that reach into [position, position + height].
  int count = numberOfCells();
  int first = -1, last = -1;
  if (count > 0 && height > 0) {
    // Both searches need ascending offsets and row ends. With rows of 40 at 10, 55 and 100,
    // position 50 and height 100, row 0 ends exactly at 50 and is left out; no row starts at 150
    // or later, so first is 1 and last is 2.
    auto endOf = [&](int i) { return _offsets[static_cast<std::size_t>(i)] + _sizes[static_cast<std::size_t>(i)]; };
    int lo = 0, hi = count;  // first row ending below the view's top
    while (lo < hi) {
      int mid = (lo + hi) / 2;
      if (endOf(mid) > position) hi = mid;
      else lo = mid + 1;
    }
    first = lo;
    lo = first, hi = count;  // first row starting at or past the view's bottom
    while (lo < hi) {
      int mid = (lo + hi) / 2;
      if (_offsets[static_cast<std::size_t>(mid)] >= position + height) hi = mid;
      else lo = mid + 1;
    }
    last = lo - 1;
    // A view that lies wholly within padding or spacing touches no row, which leaves last below
    // first.
    if (first >= count || last < first) first = last = -1;
  }
  _start = first;
  _end = last;

  // Put aside what left the view (and what was destroyed behind our back).
  std::vector<Ref<ListCellView>> kept;
  kept.reserve(_active.size());
  for (auto& r : _active) {
    ListCellView* cell = r.get();
    if (!cell) continue;
    if (first < 0 || cell->_dataIndex < first || cell->_dataIndex > last) Recycle(cell);
    else kept.push_back(r);
  }
  _active = std::move(kept);

  if (first >= 0) {
    for (int i = first; i <= last; ++i) {
      bool shown = std::any_of(_active.begin(), _active.end(), [i](const Ref<ListCellView>& r) {
        return r && r->_dataIndex == i;
      });
      // A row that stayed in view keeps its cell untouched; only ReloadData makes the delegate
      // fill it again.
      if (shown) continue;
      // Fetched anew for each row, since the delegate may be destroyed during its own call.
      IListScrollerDelegate* d = Delegate();
      if (!d) break;
      ListCellView* cell = d->GetCellView(*this, i, i);
      // The row stays blank and is asked for again at the next refresh.
      if (!cell) continue;
      // A delegate may return a waiting cell without going through GetCellView; left in _recycled,
      // it could be given to a second row while shown.
      std::erase_if(_recycled, [cell](const Ref<ListCellView>& r) { return r.get() == cell; });
      Place(cell, i);
      _active.emplace_back(cell);
    }
    // Scrolling up appends lower rows after higher ones, so sorting restores row order for
    // activeCellViews.
    std::sort(_active.begin(), _active.end(), [](const Ref<ListCellView>& a, const Ref<ListCellView>& b) {
      return (a ? a->_dataIndex : -1) < (b ? b->_dataIndex : -1);
    });
  }
  _refreshing = false;
  if (_reloadAgain) {
    // Cleared first, since the reload runs a pass of its own that may ask again. _refreshing must
    // already be false, or ReloadData would only postpone itself.
    _reloadAgain = false;
    ReloadData(_reloadFactor);
  }
}

std::vector<ListCellView*> ListScroller::activeCellViews() const {
  std::vector<ListCellView*> out;
  for (auto& r : _active)
    if (ListCellView* c = r.get()) out.push_back(c);
  return out;
}

// Finds only rows that have a cell now; a row out of view gives null even if its index is valid.
ListCellView* ListScroller::GetCellViewAtDataIndex(int dataIndex) const {
  for (auto& r : _active)
    if (ListCellView* c = r.get(); c && c->_dataIndex == dataIndex) return c;
  return nullptr;
}

}  // namespace engine
