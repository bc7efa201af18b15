#pragma once
#include <cstddef>

namespace engine::testing {

// Counts operator new calls (and their bytes) made by this thread while a scope is open.
class AllocationCounter {
 public:
  AllocationCounter();
  ~AllocationCounter();
  std::size_t count() const;
  // Bytes those calls asked for, in all.
  std::size_t bytes() const;
};

}  // namespace engine::testing
