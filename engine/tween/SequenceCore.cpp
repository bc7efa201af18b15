/*
 * Plays child tweens and callbacks on one timeline. Placement calls fill the item list and stretch
 * the duration until the first update, when Startup sorts the items by start. Render then maps
 * local time through the ease to a position and goes Forward or Backward from the last one, moving
 * the children it passes. A callback may move or kill the sequence from inside, so both walks
 * check for that after each item.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>

namespace engine::detail {

// A tween with a parent is refused, so it cannot sit on two timelines or twice on one.
bool SequenceCore::CanPlace(const TweenCore* tween) const {
  if (_initialized || !_active || !tween || !tween->_active || tween->_parent) return false;
  for (const TweenCore* t = this; t; t = t->_parent)
    if (t == tween) return false;  // a sequence cannot hold itself
  return true;
}

void SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& tween) {
  if (!CanPlace(tween.get())) return;
  if (at < 0) at = 0;
  TweenCore& t = *tween;
  // A delay becomes a gap before the tween; endless loops cannot sit on a timeline.
  at += t._delay;
  t._delay = 0;
  t._elapsedDelay = 0;
  t._delayComplete = true;
  if (t._loops < 0) t._loops = 1;
  // A finished child must stay alive, since the sequence may rewind it or play it again.
  t._autoKill = false;
  t._playing = true;
  t._parent = this;
  Item item;
  item.start = at;
  item.end = at + t.TotalDuration();
  item.tween = tween;
  _items.push_back(std::move(item));
  _lastInsert = at;
  _duration = std::max(_duration, _items.back().end);
}

void SequenceCore::AppendInterval(double seconds) {
  if (_initialized || !_active || seconds <= 0) return;
  // An interval makes no item; it only moves the end. Its start is kept so that Join can run a
  // tween alongside it.
  _lastInsert = _duration;
  _duration += seconds;
}

void SequenceCore::PrependInterval(double seconds) {
  if (_initialized || !_active || seconds <= 0) return;
  for (Item& item : _items) {
    item.start += seconds;
    item.end += seconds;
  }
  _lastInsert = 0;
  _duration += seconds;
}

void SequenceCore::InsertCallback(double at, Callback fn) {
  if (_initialized || !_active || !fn) return;
  if (at < 0) at = 0;
  Item item;
  item.start = item.end = at;
  item.callback = std::move(fn);
  _items.push_back(std::move(item));
  _lastInsert = at;
  _duration = std::max(_duration, at);
}

bool SequenceCore::Startup() {
  // Forward stops at the first item that starts too late, which needs this order. The sort is
  // stable, so items with equal starts keep the order they were placed in.
  std::stable_sort(_items.begin(), _items.end(), [](const Item& a, const Item& b) { return a.start < b.start; });
  return true;
}

void SequenceCore::Render(int64_t /*loop*/, double local, bool atEnd) {
  // Without a length there is no ratio to ease, so every item sits at 0 and is either played or
  // undone.
  if (_duration <= 0) {
    if (atEnd) Forward(0);
    else Backward(0);
    return;
  }
  const double position = static_cast<double>(Eased(static_cast<float>(local / _duration))) * _duration;
  if (position >= _position) Forward(position);
  else Backward(position);
}

void SequenceCore::Forward(double position) {
  // Children in start order: one that starts where another ends reads its start value after the
  // other has finished. A callback that moves the sequence itself hands the rest to that move.
  const uint64_t serial = moveSerial();
  for (size_t i = 0; i < _items.size(); ++i) {
    Item& item = _items[i];
    if (item.start > position) break;
    if (item.tween) {
      TweenCore* t = item.tween.get();
      double length = item.end - item.start;
      double local = std::min(position - item.start, length);
      // A finished child is left alone unless the position falls back inside its span.
      if (!t->_active || (t->_complete && local >= length)) continue;
      t->MoveTo(local);
    } else if (!item.fired) {
      // Marked before the call, so a move made by the callback does not fire it again.
      item.fired = true;
      Invoke(item.callback);
    }
    if (!_active || moveSerial() != serial) return;
  }
  _position = position;
}

void SequenceCore::Backward(double position) {
  const uint64_t serial = moveSerial();
  // Goes from last to first, so later children are undone before earlier ones write their values.
  // Going from 1.5 to 0.5 with A at 0 to 1 and B at 1 to 2, B is rewound first, then A moves to
  // 0.5.
  for (size_t i = _items.size(); i-- > 0;) {
    Item& item = _items[i];
    if (item.end < position) continue;  // wholly behind: stays finished
    if (item.tween) {
      TweenCore* t = item.tween.get();
      // A child that never started has changed nothing, so there is nothing to undo.
      if (!t->_active || !t->_initialized) continue;
      if (position <= item.start) t->Rewind();
      else t->MoveTo(position - item.start);
    } else if (position <= item.start) {
      // Lets the callback fire again on the next pass forward.
      item.fired = false;
    }
    if (!_active || moveSerial() != serial) return;
  }
  _position = position;
}

void SequenceCore::OnKilled() {
  for (Item& item : _items)
    if (item.tween) item.tween->DoKill();
}

}  // namespace engine::detail
