#pragma once
#include <cstddef>

namespace engine::testing {

// Counts operator new calls made by this thread while a scope is open.
class AllocationCounter {
 public:
  AllocationCounter();
  ~AllocationCounter();
  std::size_t count() const;
};

}  // namespace engine::testing
