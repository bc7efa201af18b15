#include "engine/task/CancellationToken.h"

#include "engine/core/Engine.h"

namespace engine {

void CancellationRegistration::Dispose() {
  if (_id == 0) return;
  if (auto s = _state.lock()) {
    auto& cbs = s->callbacks;
    for (auto it = cbs.begin(); it != cbs.end(); ++it) {
      if (it->first == _id) { cbs.erase(it); break; }
    }
  }
  _id = 0;
  _state.reset();
}

CancellationRegistration CancellationToken::Register(std::function<void()> fn) const {
  if (!_state) return {};
  if (_state->cancelled) {
    fn();
    return {};
  }
  uint64_t id = _state->nextId++;
  _state->callbacks.emplace_back(id, std::move(fn));
  return CancellationRegistration(_state, id);
}

void CancellationTokenSource::Cancel() {
  if (!_state || _state->cancelled) return;
  auto keep = _state;  // a callback may destroy this source
  keep->cancelled = true;
  auto callbacks = std::move(keep->callbacks);
  keep->callbacks.clear();
  for (auto& [id, fn] : callbacks) {
    try {
      fn();
    } catch (...) {
      ReportError(std::current_exception(), "cancellation callback");
    }
  }
}

std::unique_ptr<CancellationTokenSource> CancellationTokenSource::CreateLinkedTokenSource(
    const std::vector<CancellationToken>& tokens) {
  auto linked = std::make_unique<CancellationTokenSource>();
  std::weak_ptr<detail::CancelState> weak = linked->_state;
  for (const auto& t : tokens) {
    if (t.IsCancellationRequested()) {
      linked->Cancel();
      break;
    }
    auto* raw = linked.get();
    linked->_links.push_back(t.Register([weak, raw] {
      if (weak.lock()) raw->Cancel();
    }));
  }
  return linked;
}

}  // namespace engine
