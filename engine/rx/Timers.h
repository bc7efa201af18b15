#pragma once
#include <cstdint>

#include "engine/rx/Observable.h"
#include "engine/task/TimeKind.h"

namespace engine {

// Streams driven by the frame loop's scheduler phase. Each subscription runs its own clock from the
// moment it subscribes; game time (Scaled) stops at time scale 0. An exception thrown by a subscriber
// goes to the error hook and ends that subscription's timer.

// Emits 0 once `dueSeconds` have passed, then completes. A zero due time emits on the next
// scheduler pass (this frame's when subscribed before the scheduler phase).
Observable<int64_t> Timer(double dueSeconds, TimeKind kind = TimeKind::Scaled);
// Emits 0 at `dueSeconds`, then 1, 2, ... every `periodSeconds`; at most once per frame.
Observable<int64_t> Timer(double dueSeconds, double periodSeconds, TimeKind kind = TimeKind::Scaled);
// Emits 0, 1, 2, ... every `periodSeconds`, the first one period after subscribing.
Observable<int64_t> Interval(double periodSeconds, TimeKind kind = TimeKind::Scaled);
// Emits 0, 1, 2, ... on every frame's scheduler pass, starting with the next frame.
Observable<int64_t> EveryUpdate();

}  // namespace engine
