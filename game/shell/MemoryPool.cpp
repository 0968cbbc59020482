#include "game/shell/MemoryPool.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "commonSrc/core/Log.h"

namespace {

using memory_pool::kChunkHeaderSize;
using memory_pool::kChunkOverhead;
using memory_pool::kPoolHeaderSize;
using memory_pool::kSmallestChunk;

/// A block's place: its offset from the pool's start. 0 is the pool header, so it means none.
using Chunk = std::uint32_t;
constexpr Chunk kNoChunk = 0;

// Offsets of the pool header's fields.
constexpr std::uint32_t kStartField = 0;
constexpr std::uint32_t kAreaSizeField = 4;
constexpr std::uint32_t kFirstChunkField = 8;
constexpr std::uint32_t kFreeTree = 12;
constexpr std::uint32_t kUsedTree = 28;
// Offsets within a tree record: its root and its count; two further words stay 0.
constexpr std::uint32_t kTreeRoot = 0;
constexpr std::uint32_t kTreeCount = 4;
constexpr std::uint32_t kTreeRecordSize = 16;
// Offsets within a block header.
constexpr std::uint32_t kSizeField = 0;
constexpr std::uint32_t kUsedField = 4;
constexpr std::uint32_t kZeroField = 8;
constexpr std::uint32_t kLeftField = 12;
constexpr std::uint32_t kRightField = 16;
constexpr std::uint32_t kParentField = 20;
/// From a block's start to its footer, before its user size.
constexpr std::uint32_t kFooterOffset = kChunkOverhead - 4;

constexpr std::uint32_t kAlignment = 4;

[[nodiscard]] constexpr bool IsAdequate(std::uint32_t total) { return total >= kSmallestChunk; }

[[nodiscard]] constexpr std::uint32_t AlignedUp(std::uint32_t n) {
    return (n + kAlignment - 1) & ~(kAlignment - 1);
}

/// The pool's memory, read and written a 32-bit word at a time at any alignment.
class PoolView {
public:
    explicit PoolView(_MemoryPool* pool) : base_(reinterpret_cast<std::byte*>(pool)) {}

    [[nodiscard]] std::uint32_t Word(std::uint32_t offset) const {
        std::uint32_t value = 0;
        std::memcpy(&value, base_ + offset, sizeof value);
        return value;
    }
    void SetWord(std::uint32_t offset, std::uint32_t value) const {
        std::memcpy(base_ + offset, &value, sizeof value);
    }

    [[nodiscard]] std::uint32_t Start() const { return Word(kStartField); }
    [[nodiscard]] std::uint32_t AreaEnd() const { return Start() + Word(kAreaSizeField); }

    [[nodiscard]] std::uint32_t Size(Chunk chunk) const { return Word(chunk + kSizeField); }
    void SetSize(Chunk chunk, std::uint32_t size) const { SetWord(chunk + kSizeField, size); }
    [[nodiscard]] bool Used(Chunk chunk) const { return Word(chunk + kUsedField) != 0; }
    void SetUsed(Chunk chunk, bool used) const { SetWord(chunk + kUsedField, used ? 1 : 0); }
    [[nodiscard]] Chunk Left(Chunk chunk) const { return Word(chunk + kLeftField); }
    [[nodiscard]] Chunk Right(Chunk chunk) const { return Word(chunk + kRightField); }
    [[nodiscard]] Chunk Parent(Chunk chunk) const { return Word(chunk + kParentField); }
    void SetLeft(Chunk chunk, Chunk left) const { SetWord(chunk + kLeftField, left); }
    void SetRight(Chunk chunk, Chunk right) const { SetWord(chunk + kRightField, right); }
    void SetParent(Chunk chunk, Chunk parent) const { SetWord(chunk + kParentField, parent); }

    /// Writes the block's own place into its footer.
    void InsertFooter(Chunk chunk) const { SetWord(chunk + kFooterOffset + Size(chunk), chunk); }
    /// Makes the `total` bytes at `chunk` one free block; its tree links are left as they are.
    void InitChunk(Chunk chunk, std::uint32_t total) const {
        SetUsed(chunk, false);
        SetWord(chunk + kZeroField, 0);
        SetSize(chunk, total - kChunkOverhead);
        InsertFooter(chunk);
    }

    [[nodiscard]] std::byte* UserMemory(Chunk chunk) const { return base_ + chunk + kChunkHeaderSize; }
    [[nodiscard]] std::uintptr_t Address() const { return reinterpret_cast<std::uintptr_t>(base_); }

private:
    std::byte* base_;
};

/// One of the pool's two trees of blocks, ordered by size: smaller or equal sizes to the left.
class Tree {
public:
    Tree(const PoolView& pool, std::uint32_t record) : pool_(pool), record_(record) {}

    [[nodiscard]] Chunk Root() const { return pool_.Word(record_ + kTreeRoot); }
    [[nodiscard]] std::uint32_t Count() const { return pool_.Word(record_ + kTreeCount); }

    void Clear() const {
        for (std::uint32_t word = 0; word < kTreeRecordSize; word += 4) {
            pool_.SetWord(record_ + word, 0);
        }
    }

    void Insert(Chunk chunk) const {
        pool_.SetLeft(chunk, kNoChunk);
        pool_.SetRight(chunk, kNoChunk);
        Chunk node = Root();
        if (node == kNoChunk) {
            pool_.SetParent(chunk, kNoChunk);
            SetRoot(chunk);
            SetCount(1);
            return;
        }
        const std::uint32_t size = pool_.Size(chunk);
        for (;;) {
            const bool right = pool_.Size(node) < size;
            const Chunk next = right ? pool_.Right(node) : pool_.Left(node);
            if (next == kNoChunk) {
                if (right) {
                    pool_.SetRight(node, chunk);
                } else {
                    pool_.SetLeft(node, chunk);
                }
                pool_.SetParent(chunk, node);
                SetCount(Count() + 1);
                return;
            }
            node = next;
        }
    }

    void Remove(Chunk chunk) const {
        if (Root() == kNoChunk || Count() == 0 || chunk == kNoChunk) {
            return;
        }
        const Chunk left = pool_.Left(chunk);
        Chunk replacement = pool_.Right(chunk);
        if (replacement != kNoChunk) {
            if (left != kNoChunk) {
                Chunk leftmost = replacement;
                while (pool_.Left(leftmost) != kNoChunk) {
                    leftmost = pool_.Left(leftmost);
                }
                pool_.SetLeft(leftmost, left);
                pool_.SetParent(left, leftmost);
            }
        } else {
            replacement = left;
        }
        const Chunk parent = pool_.Parent(chunk);
        if (parent != kNoChunk) {
            if (pool_.Right(parent) == chunk) {
                pool_.SetRight(parent, replacement);
            } else {
                pool_.SetLeft(parent, replacement);
            }
        } else {
            SetRoot(replacement);
        }
        if (replacement != kNoChunk) {
            pool_.SetParent(replacement, parent);
        }
        SetCount(Count() - 1);
    }

    /// Whether `chunk` is a node of this tree, found by its size.
    [[nodiscard]] bool Contains(Chunk chunk) const {
        const std::uint32_t size = pool_.Size(chunk);
        Chunk node = Root();
        for (std::uint32_t steps = 0; node != kNoChunk && steps <= Count(); ++steps) {
            if (node == chunk) {
                return true;
            }
            node = pool_.Size(node) < size ? pool_.Right(node) : pool_.Left(node);
        }
        return false;
    }

    /// The block to take for `n` bytes: the first block of at least 2n on the way down, else the
    /// tightest block of at least n met on the way.
    [[nodiscard]] Chunk ClosestChunk(std::uint32_t n) const {
        Chunk candidate = kNoChunk;
        Chunk node = Root();
        while (node != kNoChunk) {
            const std::uint32_t size = pool_.Size(node);
            if (size < n) {
                node = pool_.Right(node);
                continue;
            }
            const bool keepLooking = static_cast<std::uint64_t>(size) < 2 * static_cast<std::uint64_t>(n);
            if (!keepLooking) {
                return node;
            }
            if (candidate == kNoChunk ||
                static_cast<std::uint64_t>(pool_.Size(candidate)) <= 2 * static_cast<std::uint64_t>(size)) {
                candidate = node;
            }
            node = n < size ? pool_.Left(node) : pool_.Right(node);
        }
        return candidate;
    }

private:
    void SetRoot(Chunk chunk) const { pool_.SetWord(record_ + kTreeRoot, chunk); }
    void SetCount(std::uint32_t count) const { pool_.SetWord(record_ + kTreeCount, count); }

    const PoolView& pool_;
    std::uint32_t record_;
};

/// Cuts `chunk` down to `n` bytes (rounded up) when the rest can form a block of its own, which is
/// returned (free, not in a tree); otherwise none.
Chunk SplitChunk(const PoolView& pool, Chunk chunk, std::uint32_t n) {
    const std::uint32_t size = pool.Size(chunk);
    const std::uint32_t kept = AlignedUp(n);
    if (kept > size || !IsAdequate(size - kept)) {
        return kNoChunk;
    }
    pool.SetSize(chunk, kept);
    pool.InsertFooter(chunk);
    const Chunk rest = chunk + kChunkOverhead + kept;
    pool.InitChunk(rest, size - kept);
    return rest;
}

/// Merges a block being given back with the free blocks before and after it; the merged block.
Chunk JoinAdjacentFreeChunks(const PoolView& pool, const Tree& freeChunks, Chunk chunk) {
    const std::uint32_t start = pool.Start();
    while (chunk > start) {
        const Chunk previous = pool.Word(chunk - 4);
        if (previous == kNoChunk || previous < start || previous >= chunk || pool.Used(previous)) {
            break;
        }
        freeChunks.Remove(previous);
        pool.InitChunk(previous, pool.Size(previous) + pool.Size(chunk) + 2 * kChunkOverhead);
        chunk = previous;
    }
    const std::uint32_t end = pool.AreaEnd();
    for (;;) {
        const Chunk next = chunk + kChunkOverhead + pool.Size(chunk);
        if (next >= end || pool.Used(next)) {
            break;
        }
        freeChunks.Remove(next);
        pool.InitChunk(chunk, pool.Size(chunk) + pool.Size(next) + 2 * kChunkOverhead);
    }
    return chunk;
}

}  // namespace

std::uint32_t getRequiredPoolSize(std::uint32_t n) {
    const std::uint64_t required = static_cast<std::uint64_t>(AlignedUp(n)) + kPoolHeaderSize;
    if (n > UINT32_MAX - (kAlignment - 1) || required > UINT32_MAX) {
        return 0;
    }
    return static_cast<std::uint32_t>(required);
}

_MemoryPool* create_memory_pool(void* memory, std::uint32_t size) {
    if (memory == nullptr || size < kPoolHeaderSize || !IsAdequate(size - kPoolHeaderSize)) {
        return nullptr;
    }
    auto* pool = static_cast<_MemoryPool*>(memory);
    const PoolView view(pool);
    view.SetWord(kStartField, kPoolHeaderSize);
    view.SetWord(kAreaSizeField, size - kPoolHeaderSize);
    Tree(view, kFreeTree).Clear();
    Tree(view, kUsedTree).Clear();
    const Chunk first = kPoolHeaderSize;
    view.InitChunk(first, size - kPoolHeaderSize);
    view.SetWord(kFirstChunkField, first);
    Tree(view, kFreeTree).Insert(first);
    return pool;
}

void* allocate(_MemoryPool* pool, std::uint32_t n) {
    // Blocks are handed out in whole words, so the search looks for the rounded size: a block found
    // for less would be cut below what is asked for.
    if (pool == nullptr || n == 0 || n > UINT32_MAX - (kAlignment - 1)) {
        return nullptr;
    }
    const std::uint32_t wanted = AlignedUp(n);
    const PoolView view(pool);
    const Tree freeChunks(view, kFreeTree);
    const Chunk chunk = freeChunks.ClosestChunk(wanted);
    if (chunk == kNoChunk) {
        LOGD("Could not find appropriate chunk for %d size", static_cast<int>(n));
        return nullptr;
    }
    freeChunks.Remove(chunk);
    const Chunk rest = SplitChunk(view, chunk, wanted);
    view.SetUsed(chunk, true);
    Tree(view, kUsedTree).Insert(chunk);
    if (rest != kNoChunk) {
        freeChunks.Insert(rest);
    }
    return view.UserMemory(chunk);
}

void deallocate(_MemoryPool* pool, void* pointer) {
    if (pool == nullptr || pointer == nullptr) {
        return;
    }
    const PoolView view(pool);
    // Only addresses inside the area can be blocks; anything else is never read.
    const std::uintptr_t address = reinterpret_cast<std::uintptr_t>(pointer);
    const std::uintptr_t firstUser = view.Address() + view.Start() + kChunkHeaderSize;
    const std::uintptr_t lastUser = view.Address() + view.AreaEnd() - (kChunkOverhead - kChunkHeaderSize);
    if (address < firstUser || address > lastUser) {
        return;
    }
    const auto chunk = static_cast<Chunk>(address - view.Address() - kChunkHeaderSize);
    const Tree usedChunks(view, kUsedTree);
    if (!usedChunks.Contains(chunk)) {
        return;
    }
    usedChunks.Remove(chunk);
    const Tree freeChunks(view, kFreeTree);
    const Chunk merged = JoinAdjacentFreeChunks(view, freeChunks, chunk);
    view.SetUsed(merged, false);
    freeChunks.Insert(merged);
}
