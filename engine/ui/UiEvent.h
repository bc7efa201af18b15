#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

// A control's change notification (a slider's value, a field's text). Listeners are removed by
// the id AddListener returns. A listener may add or remove listeners while it runs. A copy (an
// Instantiate) starts without listeners: those of the original belong to the original.
template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  UiEvent() = default;
  UiEvent(const UiEvent&) {}
  UiEvent& operator=(const UiEvent&) { return *this; }

  int AddListener(Listener fn) {
    int id = _next++;
    _listeners.emplace_back(id, std::move(fn));
    return id;
  }
  void RemoveListener(int id) {
    std::erase_if(_listeners, [id](const auto& p) { return p.first == id; });
  }
  void RemoveAllListeners() { _listeners.clear(); }
  std::size_t listenerCount() const { return _listeners.size(); }

  void Invoke(Args... args) const {
    auto copy = _listeners;
    for (auto& [id, fn] : copy) {
      try {
        if (fn) fn(args...);
      } catch (...) {
        ReportError(std::current_exception(), "UI event listener");
      }
    }
  }

 private:
  std::vector<std::pair<int, Listener>> _listeners;
  int _next = 1;
};

}  // namespace engine
