#pragma once
// An allocator of variable-sized blocks inside one caller-supplied memory area.

#include <cstdint>

/// A pool: the first `kPoolHeaderSize` bytes of the memory handed to `create_memory_pool`; the
/// pointer is that memory itself.
struct _MemoryPool;  // NOLINT(bugprone-reserved-identifier)

/// The pool's layout, in bytes. Every block carries a header of `kChunkHeaderSize` bytes (its size,
/// its in-use mark and its links in one of the pool's two trees, then guard space), its user area,
/// more guard space and a footer that points back to its header, so that a neighbour can be found
/// from either side; blocks tile the pool's area with no gaps. Sizes are multiples of 4. The layout
/// is the same on every platform: links are offsets from the pool's start, not pointers.
namespace memory_pool {

inline constexpr std::uint32_t kPoolHeaderSize = 76;
inline constexpr std::uint32_t kGuardSize = 20;
inline constexpr std::uint32_t kChunkHeaderSize = 44;  ///< From a block's start to its user area.
inline constexpr std::uint32_t kChunkOverhead = 68;    ///< Header, trailing guard and footer.
/// The smallest block, overhead included.
inline constexpr std::uint32_t kSmallestChunk = kChunkOverhead + 4;

}  // namespace memory_pool

/// The memory a pool needs to hold an area of `n` bytes: `n` rounded up to a multiple of 4, plus the
/// pool header. 0 when that does not fit 32 bits.
[[nodiscard]] std::uint32_t getRequiredPoolSize(std::uint32_t n);

/// Makes a pool over `memory` (`size` bytes, borrowed for the pool's life, best aligned to 4 bytes):
/// one free block covering everything after the header. Null for null memory or a size too small
/// for the header and one smallest block (at least 148 bytes).
[[nodiscard]] _MemoryPool* create_memory_pool(void* memory, std::uint32_t size);

/// A block of at least `n` usable bytes, or null for a null pool, `n` of 0 or no free block large
/// enough. `n` is first rounded up to a multiple of 4 (call it m); the free block taken is the first
/// one of at least 2 x m met on the way down the tree of free blocks, else the tightest fit of at
/// least m below that; what it holds beyond m becomes a free block of its own when it is large
/// enough for one. The pool never grows: a request
/// can fail even when the free space in all would suffice.
[[nodiscard]] void* allocate(_MemoryPool* pool, std::uint32_t n);

/// Gives a block back and merges it with free neighbours. A pointer that is not a block `allocate`
/// handed out and that is still in use (including one given back already) is ignored.
void deallocate(_MemoryPool* pool, void* pointer);
