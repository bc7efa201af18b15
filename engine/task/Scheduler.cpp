/*
 * Queues delayed, frame-based and repeating callbacks and runs the due ones whenever the engine
 * calls the scheduler phase hook. Each queue entry shares a node with the ScheduledWork handles;
 * cancelling marks the node dead and empties it, and the entry is dropped later by a pass or by
 * compaction. Work queued while a pass runs waits in the _incoming lists, which are merged once
 * the pass is over. A separate intrusive list holds forgotten tasks, whose frames the destructor
 * frees.
 */
#include "engine/task/Scheduler.h"

#include <algorithm>
#include <exception>

namespace engine {

namespace {
// Also replaces a non-positive period in Every, because a period of 0 marks a one-shot timer.
constexpr double kSlack = 1e-6;

// The standard heap functions keep the greatest element in front, so ordering by "later" puts the
// earliest due entry there. The sequence number settles ties in queueing order.
struct TimerLater {
  template <class E>
  bool operator()(const E& a, const E& b) const {
    return a.due > b.due || (a.due == b.due && a.seq > b.seq);
  }
};
struct FrameLater {
  template <class E>
  bool operator()(const E& a, const E& b) const {
    return a.frame > b.frame || (a.frame == b.frame && a.seq > b.seq);
  }
};

// Ends work without counting it as cancelled: with live already false, a later Cancel on a handle
// returns at once.
void Finish(detail::SchedNode& n) {
  n.live = false;
  n.owner = nullptr;
}
}  // namespace

Scheduler* Scheduler::s_tearingDown = nullptr;

void ScheduledWork::Cancel() {
  if (!_node || !_node->live) return;
  auto keep = _node;  // the released captures may hold the last other handle
  keep->live = false;
  if (keep->owner) keep->owner->NoteCancelled();
  keep->owner = nullptr;
  // The callbacks move into locals, so their captures are destroyed only after the node is dead
  // and empty. A capture whose destructor calls Cancel again then returns at the live check.
  // During a pass the running callback has already been moved out of the node, so cancelling from
  // inside it does not destroy it.
  auto fn = std::move(keep->fn);
  auto poll = std::move(keep->poll);
  keep->fn = nullptr;
  keep->poll = nullptr;
}

Scheduler::Scheduler() : _engine(&Engine::Current()) {
  _hookId = _engine->AddPhaseHook(FramePhase::Scheduler, [this] { RunPass(); });
}

Scheduler::~Scheduler() {
  _engine->RemovePhaseHook(_hookId);
  // From here on Current() returns this scheduler, so work queued by destructors lands in the
  // queues being emptied. The previous value is restored at the end, which lets teardowns nest.
  Scheduler* previous = s_tearingDown;
  s_tearingDown = this;
  // Break the reference cycles a periodic timer's callback can form with its own subscription.
  auto drop = [](const std::shared_ptr<detail::SchedNode>& n) {
    n->live = false;
    n->owner = nullptr;
    auto fn = std::move(n->fn);
    auto poll = std::move(n->poll);
  };
  // Freeing a frame or a callback can forget tasks or queue work; go round until nothing is left.
  for (int round = 0; round < 8; ++round) {
    bool any = false;
    // Forgotten tasks that never finished: free their frames. Their awaiters unhook themselves.
    while (_detachedHead) {
      any = true;
      // The head is read afresh each time because destroying a frame can add or remove other
      // links. The handle is copied and the link taken off the list before the frame goes.
      detail::DetachedLink* link = _detachedHead;
      auto frame = link->frame;
      Release(*link);
      frame.destroy();
    }
    // All nodes are collected and the queues cleared before any callback is freed, since freeing
    // one may queue new work; the next round picks that up.
    std::vector<std::shared_ptr<detail::SchedNode>> nodes;
    for (auto& heap : _timers)
      for (auto& e : heap) nodes.push_back(std::move(e.node));
    for (auto& e : _frames) nodes.push_back(std::move(e.node));
    for (auto& e : _polls) nodes.push_back(std::move(e.node));
    for (auto& e : _incomingTimers) nodes.push_back(std::move(e.second.node));
    for (auto& e : _incomingFrames) nodes.push_back(std::move(e.node));
    for (auto& e : _incomingPolls) nodes.push_back(std::move(e.node));
    _timers[0].clear();
    _timers[1].clear();
    _frames.clear();
    _polls.clear();
    _incomingTimers.clear();
    _incomingFrames.clear();
    _incomingPolls.clear();
    for (auto& n : nodes) drop(n);
    if (!any && nodes.empty()) break;
  }
  s_tearingDown = previous;
}

Scheduler& Scheduler::Current() {
  if (s_tearingDown) return *s_tearingDown;
  return Engine::Current().Service<Scheduler>();
}

std::shared_ptr<detail::SchedNode> Scheduler::NewNode() {
  auto n = std::make_shared<detail::SchedNode>();
  n->owner = this;
  return n;
}

double Scheduler::Now(TimeKind kind) const {
  return kind == TimeKind::Scaled ? _engine->time() : _engine->unscaledTime();
}

void Scheduler::PushTimer(TimeKind kind, TimerEntry e) {
  // Pushing straight onto the heap during a pass would let a zero delay run in the pass that
  // queued it.
  if (_inPass) {
    _incomingTimers.emplace_back(kind, std::move(e));
    return;
  }
  auto& heap = _timers[static_cast<int>(kind)];
  heap.push_back(std::move(e));
  std::push_heap(heap.begin(), heap.end(), TimerLater{});
}

ScheduledWork Scheduler::After(double seconds, TimeKind kind, std::function<void()> fn) {
  auto n = NewNode();
  n->fn = std::move(fn);
  PushTimer(kind, {Now(kind) + std::max(0.0, seconds), _seq++, n});
  return ScheduledWork(std::move(n));
}

ScheduledWork Scheduler::Every(double due, double period, TimeKind kind, std::function<void()> fn) {
  auto n = NewNode();
  n->fn = std::move(fn);
  n->period = period > 0 ? period : kSlack;
  PushTimer(kind, {Now(kind) + std::max(0.0, due), _seq++, n});
  return ScheduledWork(std::move(n));
}

ScheduledWork Scheduler::AtFrame(int frames, std::function<void()> fn) {
  auto n = NewNode();
  n->fn = std::move(fn);
  // On frame 100, a wait of 2 targets frame 102. A wait of 0 targets frame 100; if queued during
  // that frame's pass it is merged afterwards and runs on the next pass, since RunFrames also
  // accepts earlier frames.
  FrameEntry e{static_cast<int64_t>(_engine->frameCount()) + std::max(0, frames), _seq++, n};
  if (_inPass) {
    _incomingFrames.push_back(std::move(e));
  } else {
    _frames.push_back(std::move(e));
    std::push_heap(_frames.begin(), _frames.end(), FrameLater{});
  }
  return ScheduledWork(std::move(n));
}

ScheduledWork Scheduler::EachPass(std::function<bool()> fn, bool fromNextFrame) {
  auto n = NewNode();
  n->poll = std::move(fn);
  PollEntry e{static_cast<int64_t>(_engine->frameCount()) + (fromNextFrame ? 1 : 0), n};
  if (_inPass) _incomingPolls.push_back(std::move(e));
  else _polls.push_back(std::move(e));
  return ScheduledWork(std::move(n));
}

std::size_t Scheduler::pendingCount() const {
  std::size_t n = 0;
  auto count = [&n](const auto& v) {
    for (const auto& e : v) n += e.node->live ? 1 : 0;
  };
  count(_timers[0]);
  count(_timers[1]);
  count(_frames);
  count(_polls);
  count(_incomingFrames);
  count(_incomingPolls);
  for (const auto& e : _incomingTimers) n += e.second.node->live ? 1 : 0;
  return n;
}

void Scheduler::RunPass() {
  _inPass = true;
  RunTimers(_timers[0], Now(TimeKind::Scaled), TimeKind::Scaled);
  RunTimers(_timers[1], Now(TimeKind::Unscaled), TimeKind::Unscaled);
  const int64_t frame = _engine->frameCount();
  RunFrames(frame);
  RunPolls(frame);
  _inPass = false;
  // Merging comes before compaction because _cancelled also counts dead entries from the incoming
  // lists, and compaction resets that count after cleaning the heaps.
  MergeIncoming();
  MaybeCompact();
}

void Scheduler::RunTimers(std::vector<TimerEntry>& heap, double now, TimeKind kind) {
  while (!heap.empty() && heap.front().due <= now + kSlack) {
    std::pop_heap(heap.begin(), heap.end(), TimerLater{});
    TimerEntry e = std::move(heap.back());
    heap.pop_back();
    detail::SchedNode& n = *e.node;
    if (!n.live) {
      if (_cancelled) --_cancelled;
      continue;
    }
    // The callback runs from a local, so a Cancel from inside it cannot destroy the function being
    // executed.
    auto fn = std::move(n.fn);
    n.fn = nullptr;
    const bool periodic = n.period > 0;
    if (periodic) {
      // Normally the next tick is counted from the due time, which avoids drift: due 10, period 1,
      // now 10.01 gives 11. If that tick is already past, as with now 12.5, it becomes 13.5, so
      // missed ticks are skipped and not run in a burst.
      double next = e.due + n.period;
      if (next <= now + kSlack) next = now + n.period;
      // Queued before the callback runs, so the tick's sequence number precedes those of work the
      // callback queues. A Cancel from the callback then leaves this entry dead in the queue and
      // counts it.
      _incomingTimers.emplace_back(kind, TimerEntry{next, _seq++, e.node});
    } else {
      Finish(n);
    }
    try {
      if (fn) fn();
    } catch (...) {
      if (periodic && n.live) {
        Finish(n);
        ++_cancelled;  // its queued entry is now dead
      }
      ReportError(std::current_exception(), "scheduled callback");
      continue;
    }
    // A timer cancelled during its own callback does not get the function back, so its captures
    // are released here.
    if (periodic && n.live) n.fn = std::move(fn);
  }
}

void Scheduler::RunFrames(int64_t frame) {
  while (!_frames.empty() && _frames.front().frame <= frame) {
    std::pop_heap(_frames.begin(), _frames.end(), FrameLater{});
    FrameEntry e = std::move(_frames.back());
    _frames.pop_back();
    detail::SchedNode& n = *e.node;
    if (!n.live) {
      if (_cancelled) --_cancelled;
      continue;
    }
    auto fn = std::move(n.fn);
    n.fn = nullptr;
    Finish(n);
    try {
      if (fn) fn();
    } catch (...) {
      ReportError(std::current_exception(), "scheduled callback");
    }
  }
}

void Scheduler::RunPolls(int64_t frame) {
  // Nothing is appended to _polls during the pass (new work waits in _incomingPolls), so indices hold.
  const std::size_t count = _polls.size();
  bool anyDead = false;
  for (std::size_t i = 0; i < count; ++i) {
    // The entry stays in _polls for the whole loop, which keeps this node alive even if the
    // callback drops every handle to it.
    detail::SchedNode& n = *_polls[i].node;
    if (!n.live) {
      anyDead = true;
      continue;
    }
    if (_polls[i].startFrame > frame) continue;
    auto poll = std::move(n.poll);
    n.poll = nullptr;
    bool keep = false;
    try {
      keep = poll && poll();
    } catch (...) {
      keep = false;
      ReportError(std::current_exception(), "scheduled callback");
    }
    if (!n.live) {
      anyDead = true;
    } else if (keep) {
      n.poll = std::move(poll);
    } else {
      Finish(n);
      anyDead = true;
    }
  }
  if (anyDead) {
    std::size_t removed = 0;
    std::erase_if(_polls, [&removed](const PollEntry& e) {
      if (e.node->live) return false;
      ++removed;
      return true;
    });
    // The removed entries include polls that ended on their own and were never counted as
    // cancelled, so the subtraction stops at 0 instead of wrapping around.
    _cancelled = _cancelled > removed ? _cancelled - removed : 0;
  }
}

void Scheduler::MergeIncoming() {
  for (auto& [kind, e] : _incomingTimers) {
    auto& heap = _timers[static_cast<int>(kind)];
    heap.push_back(std::move(e));
    std::push_heap(heap.begin(), heap.end(), TimerLater{});
  }
  _incomingTimers.clear();
  for (auto& e : _incomingFrames) {
    _frames.push_back(std::move(e));
    std::push_heap(_frames.begin(), _frames.end(), FrameLater{});
  }
  _incomingFrames.clear();
  for (auto& e : _incomingPolls) _polls.push_back(std::move(e));
  _incomingPolls.clear();
}

void Scheduler::MaybeCompact() {
  // Cancelled waits stay queued until their time comes; rebuild once they outnumber the live ones,
  // so cancelling many long (or frozen) waits does not grow the queues without bound.
  const std::size_t queued = _timers[0].size() + _timers[1].size() + _frames.size();
  // With 64 cancelled, a queue of 128 is rebuilt but one of 129 is not. The minimum of 64 keeps
  // small queues from being rebuilt again and again.
  if (_cancelled < 64 || _cancelled * 2 < queued) return;
  for (auto& heap : _timers) {
    std::erase_if(heap, [](const TimerEntry& e) { return !e.node->live; });
    // Erasing from the middle breaks the heap order, so it has to be built anew before the next
    // pop.
    std::make_heap(heap.begin(), heap.end(), TimerLater{});
  }
  std::erase_if(_frames, [](const FrameEntry& e) { return !e.node->live; });
  std::make_heap(_frames.begin(), _frames.end(), FrameLater{});
  _cancelled = 0;
}

// Puts the link at the head of the list without allocating, which suits noexcept. A link that
// already has an owner is left where it is.
void Scheduler::Adopt(detail::DetachedLink& link, std::coroutine_handle<> frame) noexcept {
  if (link.owner) return;
  link.owner = this;
  link.frame = frame;
  link.prev = nullptr;
  link.next = _detachedHead;
  if (_detachedHead) _detachedHead->prev = &link;
  _detachedHead = &link;
  ++_detachedCount;
}

// Finds the list through the link's owner, so no scheduler has to be passed in, and a link that is
// not on a list is ignored.
void Scheduler::Release(detail::DetachedLink& link) noexcept {
  Scheduler* s = link.owner;
  if (!s) return;
  if (link.prev) link.prev->next = link.next;
  else s->_detachedHead = link.next;
  if (link.next) link.next->prev = link.prev;
  link.prev = link.next = nullptr;
  link.owner = nullptr;
  --s->_detachedCount;
}

}  // namespace engine
