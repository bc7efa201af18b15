#pragma once
#include <functional>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

// The phone's back button (Escape on desktop). The front end calls Press(); the press reaches the
// handlers during the input phase of the next frame, in the order they were added. When
// leavesApp() is set the press also quits the application after the handlers ran.
class BackButton : public EngineService {
 public:
  BackButton();
  ~BackButton() override;

  static BackButton& Current() { return Engine::Current().Service<BackButton>(); }

  int AddHandler(std::function<void()> handler);
  void RemoveHandler(int id);

  bool leavesApp() const { return _leavesApp; }
  void SetLeavesApp(bool leaves) { _leavesApp = leaves; }

  // Called by the front end; safe outside a frame.
  void Press() { ++_pending; }

 private:
  void Deliver();

  struct Handler {
    int id;
    std::function<void()> fn;
  };
  std::vector<Handler> _handlers;
  int _nextId = 1;
  int _pending = 0;
  bool _leavesApp = false;
  int _hook = 0;
};

}  // namespace engine
