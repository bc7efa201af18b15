/*
 * Replaces the program's global operator new and delete so that a test can measure how much a
 * piece of code allocates. The throwing and nothrow forms go through two helpers that add to
 * per-thread tallies while a counter is open on that thread, and the counter object merely opens
 * the scope and reads them.
 */
#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {
// Plain integers with constant initialisers, so touching them inside operator new cannot itself
// allocate.
thread_local int t_depth = 0;
thread_local std::size_t t_count = 0;
thread_local std::size_t t_bytes = 0;

void* Allocate(std::size_t n) {
  if (t_depth > 0) ++t_count, t_bytes += n;
  // Zero bytes become one, because malloc(0) may return null while operator new must not.
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* AllocateAligned(std::size_t n, std::align_val_t a) {
  if (t_depth > 0) ++t_count, t_bytes += n;
  const std::size_t align = static_cast<std::size_t>(a);
  // Rounded up to a multiple of the alignment, as aligned_alloc requires: 100 bytes at 32 become
  // 128. The tally keeps the 100.
  const std::size_t size = ((n ? n : 1) + align - 1) / align * align;
  if (void* p = std::aligned_alloc(align, size)) return p;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t n) { return Allocate(n); }
void* operator new[](std::size_t n) { return Allocate(n); }
void* operator new(std::size_t n, std::align_val_t a) { return AllocateAligned(n, a); }
void* operator new[](std::size_t n, std::align_val_t a) { return AllocateAligned(n, a); }
// This form reports failure as null, so the bad_alloc from Allocate must not escape.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  try {
    return Allocate(n);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
  try {
    return Allocate(n);
  } catch (...) {
    return nullptr;
  }
}
// Every form can use free, which accepts memory from both malloc and aligned_alloc.
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace engine::testing {

AllocationCounter::AllocationCounter() {
  ++t_depth;
  t_count = 0;
  t_bytes = 0;
}
AllocationCounter::~AllocationCounter() { --t_depth; }
std::size_t AllocationCounter::count() const { return t_count; }
std::size_t AllocationCounter::bytes() const { return t_bytes; }

}  // namespace engine::testing
