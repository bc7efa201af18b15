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

namespace {
// Works on the shared state alone: a link must still reach a linked source that was moved since, and
// a callback may free the source (the state is held by value meanwhile).
void CancelState(std::shared_ptr<detail::CancelState> keep) {
  if (!keep || keep->cancelled) return;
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
}  // namespace

void CancellationTokenSource::Cancel() { CancelState(_state); }

std::unique_ptr<CancellationTokenSource> CancellationTokenSource::CreateLinkedTokenSource(
    const std::vector<CancellationToken>& tokens) {
  auto linked = std::make_unique<CancellationTokenSource>();
  std::weak_ptr<detail::CancelState> weak = linked->_state;
  for (const auto& t : tokens) {
    if (t.IsCancellationRequested()) {
      linked->Cancel();
      break;
    }
    linked->_links.push_back(t.Register([weak] { CancelState(weak.lock()); }));
  }
  return linked;
}

}  // namespace engine
