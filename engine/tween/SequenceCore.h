#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine::detail {

// A timeline of tweens and callbacks. It owns the tweens put in it; they move only as it moves.
// Children are placed before it starts; once it has started, placing more does nothing.
class SequenceCore final : public TweenCore {
 public:
  SequenceCore() : TweenCore(0) { SetEase(Ease::Linear, kDefaultOvershoot, 0); }

  void Append(const std::shared_ptr<TweenCore>& tween) { Insert(_duration, tween); }
  void Join(const std::shared_ptr<TweenCore>& tween) { Insert(_lastInsert, tween); }
  void Insert(double at, const std::shared_ptr<TweenCore>& tween);
  void AppendInterval(double seconds);
  void PrependInterval(double seconds);
  void AppendCallback(Callback fn) { InsertCallback(_duration, std::move(fn)); }
  void InsertCallback(double at, Callback fn);

 protected:
  bool Startup() override;
  void Render(int64_t loop, double local, bool atEnd) override;
  void OnLoopRestart() override { Backward(0); }
  void RenderRewound() override { Backward(0); }
  void OnKilled() override;

 private:
  struct Item {
    double start = 0;
    double end = 0;
    std::shared_ptr<TweenCore> tween;  // or a callback
    Callback callback;
    bool fired = false;
  };
  void Forward(double position);
  void Backward(double position);
  bool CanPlace(const TweenCore* tween) const;

  std::vector<Item> _items;
  double _lastInsert = 0;
  double _position = 0;  // where the children were last rendered
};

}  // namespace engine::detail
