#pragma once
#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"

namespace engine {

// Wall and monotonic time, injected so tests can fake both.
class IClock {
 public:
  virtual ~IClock() = default;
  virtual DateTime UtcNow() const = 0;
  virtual DateTime LocalNow() const = 0;
  virtual double MonotonicSeconds() const = 0;
};

class SystemClock final : public IClock {
 public:
  DateTime UtcNow() const override;
  DateTime LocalNow() const override;
  double MonotonicSeconds() const override;
};

class FakeClock final : public IClock {
 public:
  explicit FakeClock(DateTime utc = DateTime(2026, 1, 1), TimeSpan localOffset = TimeSpan::FromHours(9))
      : _utc(utc), _offset(localOffset) {}
  DateTime UtcNow() const override { return _utc; }
  DateTime LocalNow() const override { return _utc + _offset; }
  double MonotonicSeconds() const override { return _monotonic; }

  void SetUtcNow(DateTime t) { _utc = t; }
  void SetLocalOffset(TimeSpan o) { _offset = o; }
  // Moves both clocks forward; wall time may also be set backwards on its own with SetUtcNow.
  void Advance(TimeSpan d) {
    _utc = _utc + d;
    _monotonic += d.TotalSeconds();
  }
  void AdvanceSeconds(double s) { Advance(TimeSpan::FromTicks(static_cast<int64_t>(s * 1e7))); }

 private:
  DateTime _utc;
  TimeSpan _offset;
  double _monotonic = 0;
};

}  // namespace engine
