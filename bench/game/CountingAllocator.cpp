#include "bench/game/CountingAllocator.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

// The C library's allocator under its own names, which stay reachable when malloc is replaced.
// NOLINTBEGIN(bugprone-reserved-identifier): the names are the C library's, not ours.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
}
// NOLINTEND(bugprone-reserved-identifier)

namespace {

std::atomic<bool> counting{false};
std::atomic<std::uint64_t> counted{0};
std::atomic<counting_allocator::Exclusion> excluded{nullptr};

void Note() {
    const counting_allocator::Exclusion exclusion = excluded.load(std::memory_order_relaxed);
    if (counting.load(std::memory_order_relaxed) && (exclusion == nullptr || !exclusion()))
        counted.fetch_add(1, std::memory_order_relaxed);
}

void* Allocate(std::size_t size) {
    Note();
    void* block = __libc_malloc(size == 0 ? 1 : size);
    if (block == nullptr) std::abort();
    return block;
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    Note();
    const auto align = static_cast<std::size_t>(alignment);
    void* block = std::aligned_alloc(align, (size + align - 1) / align * align);
    if (block == nullptr) std::abort();
    return block;
}

}  // namespace

namespace counting_allocator {

void Count(bool on) { counting.store(on, std::memory_order_relaxed); }

void Exclude(Exclusion exclusion) { excluded.store(exclusion, std::memory_order_relaxed); }

std::uint64_t Counted() { return counted.load(std::memory_order_relaxed); }

}  // namespace counting_allocator

extern "C" {

void* malloc(std::size_t size) {
    Note();
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) {
    Note();
    return __libc_calloc(count, size);
}

void* realloc(void* block, std::size_t size) {
    Note();
    return __libc_realloc(block, size);
}

}  // extern "C"

// operator new goes to the C library directly, so that a new is counted once; the standard delete
// frees either kind of block.
void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
