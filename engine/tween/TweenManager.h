#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

namespace detail {
class TweenCore;
}

// The current run's tweens, stepped in the frame's tween phase. Reach it through Tweens.
class TweenManager : public EngineService {
 public:
  TweenManager();  // joins the current engine's tween phase
  ~TweenManager() override;
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  void Add(std::shared_ptr<detail::TweenCore> tween);
  // One frame: scaled tweens by the frame's delta time, the others by the unscaled one. Tweens made
  // during this step wait for the next one.
  void Update();
  int Kill(const void* target, bool complete);
  int KillAll(bool complete);
  // Tweens held, completed ones kept by SetAutoKill(false) included.
  std::size_t Count() const;

 private:
  std::vector<std::shared_ptr<detail::TweenCore>> TopLevel(const void* target, bool any) const;

  Engine& _engine;
  int _hook = 0;
  std::vector<std::shared_ptr<detail::TweenCore>> _tweens;
  std::vector<std::shared_ptr<detail::TweenCore>> _released;  // freed after each step, outside the loop
};

}  // namespace engine
