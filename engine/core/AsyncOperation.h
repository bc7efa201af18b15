#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

// A load or unload that finishes on a later frame.
class AsyncOperation {
 public:
  bool isDone() const { return _done; }
  float progress() const { return _done ? 1.f : 0.f; }
  bool failed() const { return !_error.empty(); }
  const std::string& error() const { return _error; }
  // Runs at completion; at once when already done.
  void OnCompleted(std::function<void()> fn) {
    if (_done) fn();
    else _continuations.push_back(std::move(fn));
  }
  void Complete(std::string error = {}) {
    if (_done) return;
    _done = true;
    _error = std::move(error);
    auto c = std::move(_continuations);
    _continuations.clear();
    for (auto& f : c) f();
  }

 private:
  bool _done = false;
  std::string _error;
  std::vector<std::function<void()>> _continuations;
};

}  // namespace engine
