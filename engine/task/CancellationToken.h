#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

class OperationCanceledException : public std::runtime_error {
 public:
  OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
  explicit OperationCanceledException(const std::string& what) : std::runtime_error(what) {}
};

namespace detail {
struct CancelState {
  bool cancelled = false;
  uint64_t nextId = 1;
  std::vector<std::pair<uint64_t, std::function<void()>>> callbacks;
};
}  // namespace detail

// Unregisters its callback when disposed or destroyed, so a callback never outlives what it captured.
class CancellationRegistration {
 public:
  CancellationRegistration() = default;
  CancellationRegistration(std::weak_ptr<detail::CancelState> s, uint64_t id) : _state(std::move(s)), _id(id) {}
  CancellationRegistration(CancellationRegistration&& o) noexcept : _state(std::move(o._state)), _id(o._id) { o._id = 0; }
  CancellationRegistration& operator=(CancellationRegistration&& o) noexcept {
    if (this != &o) { Dispose(); _state = std::move(o._state); _id = o._id; o._id = 0; }
    return *this;
  }
  CancellationRegistration(const CancellationRegistration&) = delete;
  CancellationRegistration& operator=(const CancellationRegistration&) = delete;
  ~CancellationRegistration() { Dispose(); }
  void Dispose();

 private:
  std::weak_ptr<detail::CancelState> _state;
  uint64_t _id = 0;
};

class CancellationToken {
 public:
  CancellationToken() = default;  // the token that is never cancelled
  static CancellationToken None() { return {}; }
  bool IsCancellationRequested() const { return _state && _state->cancelled; }
  bool CanBeCanceled() const { return static_cast<bool>(_state); }
  void ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledException();
  }
  // Runs `fn` at cancellation; at once if already cancelled.
  [[nodiscard]] CancellationRegistration Register(std::function<void()> fn) const;
  bool operator==(const CancellationToken& o) const { return _state == o._state; }

 private:
  friend class CancellationTokenSource;
  explicit CancellationToken(std::shared_ptr<detail::CancelState> s) : _state(std::move(s)) {}
  std::shared_ptr<detail::CancelState> _state;
};

class CancellationTokenSource {
 public:
  CancellationTokenSource() : _state(std::make_shared<detail::CancelState>()) {}
  CancellationTokenSource(const CancellationTokenSource&) = delete;
  CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;
  CancellationTokenSource(CancellationTokenSource&&) noexcept = default;
  CancellationTokenSource& operator=(CancellationTokenSource&&) noexcept = default;
  ~CancellationTokenSource() = default;  // dropping a source does not cancel its tokens

  CancellationToken Token() const { return CancellationToken(_state); }
  bool IsCancellationRequested() const { return _state && _state->cancelled; }
  // Callbacks run synchronously, in registration order; an exception from one goes to the error hook.
  void Cancel();
  // A source cancelled when any of the given tokens is, or by its own Cancel.
  static std::unique_ptr<CancellationTokenSource> CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens);
  static std::unique_ptr<CancellationTokenSource> CreateLinkedTokenSource(const CancellationToken& a,
                                                                          const CancellationToken& b) {
    return CreateLinkedTokenSource(std::vector<CancellationToken>{a, b});
  }

 private:
  std::shared_ptr<detail::CancelState> _state;
  std::vector<CancellationRegistration> _links;
};

}  // namespace engine
