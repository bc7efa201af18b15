/*
 * Counts back presses and, in the input phase, calls the handlers once for each.
 */
#include "engine/render/BackButton.h"

#include <algorithm>

namespace engine {

BackButton::BackButton() { _hook = Engine::Current().AddPhaseHook(FramePhase::Input, [this] { Deliver(); }); }

BackButton::~BackButton() {
  if (Engine* e = Engine::TryCurrent()) e->RemovePhaseHook(_hook);
}

int BackButton::AddHandler(std::function<void()> handler) {
  int id = _nextId++;
  _handlers.push_back({id, std::move(handler)});
  return id;
}

void BackButton::RemoveHandler(int id) {
  // Emptied, not erased, so the indices Deliver walks stay put; Deliver sweeps the empty entries
  // up at its end.
  for (auto& h : _handlers)
    if (h.id == id) h.fn = nullptr;
}

void BackButton::Deliver() {
  for (; _pending > 0; --_pending) {
    // A handler may add or remove handlers; walk by index over a stable snapshot of the count.
    const size_t n = _handlers.size();
    // A handler added during a press is first called for the next one.
    for (size_t i = 0; i < n && i < _handlers.size(); ++i) {
      if (!_handlers[i].fn) continue;
      // A copy, since the handler may remove itself or grow the vector while it runs.
      auto fn = _handlers[i].fn;
      try {
        fn();
      } catch (...) {
        ReportError(std::current_exception(), "back button");
      }
    }
    if (_leavesApp) Engine::Current().Quit();
  }
  std::erase_if(_handlers, [](const Handler& h) { return !h.fn; });
}

}  // namespace engine
