#pragma once
#include <cstddef>
#include <vector>

#include "engine/rx/Disposable.h"

namespace engine {

// A holder of subscriptions that end together. Unlike a single Disposable handle, a composite is an
// owner: destroying it disposes what it holds, so a component's member composite can never leave a
// timer calling into the freed component.
class CompositeDisposable {
 public:
  CompositeDisposable() = default;
  // A copy (a component copied from a template) holds nothing: subscriptions belong to their owner.
  CompositeDisposable(const CompositeDisposable&) : CompositeDisposable() {}
  CompositeDisposable& operator=(const CompositeDisposable&) = delete;
  ~CompositeDisposable() { Dispose(); }

  // Added after Dispose(), a subscription is disposed at once.
  void Add(Disposable d);
  // Disposes everything held and stays usable.
  void Clear();
  // Disposes everything held, now and from now on.
  void Dispose();
  bool IsDisposed() const { return _disposed; }
  // Held subscriptions not yet ended.
  std::size_t Count() const;

 private:
  std::vector<Disposable> _items;
  std::size_t _compactAt = 16;
  bool _disposed = false;
};

}  // namespace engine
