#pragma once
// Counts the heap allocations made while counting is switched on: every malloc, calloc and realloc of
// the process and every operator new. The counting versions are defined by this
// program and hand the work to the C library's own allocator.

#include <cstdint>

namespace counting_allocator {

/// Starts or stops counting. Only for a single-threaded stretch: another thread's allocations made
/// meanwhile are counted too.
void Count(bool on);
/// Whether an allocation made now is left out of the count.
using Exclusion = bool (*)();
/// Leaves out the allocations made while `exclusion` answers true; null counts every one.
void Exclude(Exclusion exclusion);
/// Allocations counted so far.
[[nodiscard]] std::uint64_t Counted();

}  // namespace counting_allocator
