/*
 * Owns a group of subscriptions, sweeping out ended ones as it grows.
 */
#include "engine/rx/CompositeDisposable.h"

#include <algorithm>

namespace engine {

void CompositeDisposable::Add(Disposable d) {
  if (_disposed) {
    d.Dispose();
    return;
  }
  if (d.IsDisposed()) return;
  if (_items.size() >= _compactAt) {
    std::erase_if(_items, [](const Disposable& x) { return x.IsDisposed(); });
    // With 12 live items left the next sweep waits for 24, so sweeps stay rare as the list grows.
    _compactAt = std::max<std::size_t>(16, _items.size() * 2);
  }
  _items.push_back(std::move(d));
}

void CompositeDisposable::Clear() {
  // Disposing may add to this composite again; those land in the fresh list.
  auto items = std::move(_items);
  _items.clear();
  for (auto& d : items) d.Dispose();
}

void CompositeDisposable::Dispose() {
  // Set before clearing, so a subscription added by a dispose action ends at once.
  _disposed = true;
  Clear();
}

std::size_t CompositeDisposable::Count() const {
  return static_cast<std::size_t>(
      std::count_if(_items.begin(), _items.end(), [](const Disposable& d) { return !d.IsDisposed(); }));
}

}  // namespace engine
