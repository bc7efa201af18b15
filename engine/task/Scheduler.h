#pragma once
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/task/TimeKind.h"

namespace engine {

class Scheduler;

namespace detail {
struct SchedNode {
  std::function<void()> fn;    // timers and frame waits
  std::function<bool()> poll;  // per-pass work; returning false ends it
  Scheduler* owner = nullptr;  // null once the work is over
  double period = 0;
  bool live = true;
};

// Links a forgotten, still-suspended task into its engine so the engine can free it at shutdown.
struct DetachedLink {
  DetachedLink* prev = nullptr;
  DetachedLink* next = nullptr;
  Scheduler* owner = nullptr;
  std::coroutine_handle<> frame;
};
}  // namespace detail

// A handle to work queued on the scheduler. Copies share the work; dropping a handle does not cancel it.
class ScheduledWork {
 public:
  ScheduledWork() = default;
  // Drops the work and releases what its callback captured. Safe from inside the callback itself.
  void Cancel();
  bool IsPending() const { return _node && _node->live; }

 private:
  friend class Scheduler;
  explicit ScheduledWork(std::shared_ptr<detail::SchedNode> n) : _node(std::move(n)) {}
  std::shared_ptr<detail::SchedNode> _node;
};

// Time and frame waits, run in the frame's scheduler phase (after Update, before tweens).
//
// Within one pass: due timers (scaled, then unscaled; each in due order, ties in the order queued),
// then frame waits, then per-pass work. Work queued during a pass never runs in that same pass, so a
// zero wait queued by a continuation runs on the next frame. A callback that throws is reported to
// the error hook; a periodic timer or per-pass work that throws is stopped.
//
// Time waits compare against the engine's accumulated time, with a microsecond of slack so that
// 0.1 s counted in 1/60 s frames ends on the sixth frame, not the seventh.
class Scheduler : public EngineService {
 public:
  Scheduler();  // hooks into the current engine
  ~Scheduler() override;
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  static Scheduler& Current();

  // `fn` once, on the first pass at which `seconds` of `kind` time have passed since now (a pass of
  // this frame when queued before the scheduler phase).
  ScheduledWork After(double seconds, TimeKind kind, std::function<void()> fn);
  // `fn` at `due`, then every `period` seconds (> 0), at most once per pass; after a long frame the
  // next tick is a whole period after that pass.
  ScheduledWork Every(double due, double period, TimeKind kind, std::function<void()> fn);
  // `fn` on the pass of the frame `frames` after this one; 0 means the next pass, even this frame's.
  ScheduledWork AtFrame(int frames, std::function<void()> fn);
  // `fn` on every pass until it returns false; from the next frame's pass when `fromNextFrame`.
  ScheduledWork EachPass(std::function<bool()> fn, bool fromNextFrame);

  // Live queued work, for tests and tools.
  std::size_t pendingCount() const;
  // Forgotten tasks still suspended.
  std::size_t detachedCount() const { return _detachedCount; }

  // Used by Task: a forgotten task joins the engine that will free it if it never finishes.
  void Adopt(detail::DetachedLink& link, std::coroutine_handle<> frame) noexcept;
  static void Release(detail::DetachedLink& link) noexcept;

  // The scheduler being torn down, if any: work queued from destructors lands there.
  static Scheduler* TearingDown() { return s_tearingDown; }

 private:
  friend class ScheduledWork;
  struct TimerEntry {
    double due;
    uint64_t seq;
    std::shared_ptr<detail::SchedNode> node;
  };
  struct FrameEntry {
    int64_t frame;
    uint64_t seq;
    std::shared_ptr<detail::SchedNode> node;
  };
  struct PollEntry {
    int64_t startFrame;
    std::shared_ptr<detail::SchedNode> node;
  };

  void RunPass();
  void RunTimers(std::vector<TimerEntry>& heap, double now, TimeKind kind);
  void RunFrames(int64_t frame);
  void RunPolls(int64_t frame);
  void PushTimer(TimeKind kind, TimerEntry e);
  void MergeIncoming();
  void MaybeCompact();
  double Now(TimeKind kind) const;
  std::shared_ptr<detail::SchedNode> NewNode();
  void NoteCancelled() { ++_cancelled; }

  Engine* _engine;
  int _hookId = 0;
  uint64_t _seq = 0;
  bool _inPass = false;
  std::size_t _cancelled = 0;
  std::vector<TimerEntry> _timers[2];
  std::vector<FrameEntry> _frames;
  std::vector<PollEntry> _polls;
  std::vector<std::pair<TimeKind, TimerEntry>> _incomingTimers;
  std::vector<FrameEntry> _incomingFrames;
  std::vector<PollEntry> _incomingPolls;

  detail::DetachedLink* _detachedHead = nullptr;
  std::size_t _detachedCount = 0;
  static Scheduler* s_tearingDown;
};

}  // namespace engine
