#pragma once
// A tracker of heap allocations by source file and line, for finding leaks. Nothing in the game
// records into it.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class Engine;

/// Live bytes of the tracked allocations, summed by the kind of source file that made them.
struct MemoryStats {
    std::uint64_t textureBytes = 0;    ///< Textures and the TGA and PNG decoders.
    std::uint64_t animationBytes = 0;  ///< The vertex- and bone-animation controllers.
    std::uint64_t modelBytes = 0;      ///< Models, their reader and meshes.
};

/// Keeps one record per allocation reported to it. Records are reused once freed; room grows by
/// `kGrowthRecords` at a time from `kInitialRecords`. The tracker only records: it never touches
/// the memory, so addresses are kept as opaque values.
class AllocManager {
public:
    static constexpr std::size_t kInitialRecords = 100;
    static constexpr std::size_t kGrowthRecords = 100;
    static constexpr std::size_t kMaxFileNameLength = 256;

    struct Record {
        std::size_t size = 0;
        const void* address = nullptr;
        std::int32_t line = 0;
        std::string sourceFile;  ///< The part after the last '/' or '\', at most 256 characters.
        bool freed = false;
    };

    /// Borrows the engine; nothing of it is used.
    explicit AllocManager(Engine* engine);

    /// Records an allocation in the first freed record, or a new one.
    void AddAllocation(std::size_t size, const void* address, std::int32_t line, std::string_view sourceFile);
    /// Marks every live record of that address freed.
    void RemoveAllocation(const void* address);
    /// Whether a live record has that address.
    [[nodiscard]] bool IsFreeable(const void* address) const;
    /// Live records.
    [[nodiscard]] std::int32_t GetNumberOfLeaks() const;
    /// Bytes of the live records.
    [[nodiscard]] std::uint64_t GetTotalHeapUsed() const;
    /// Live bytes by kind of source file; allocations from other files count in none of the totals.
    void GetStats(MemoryStats& stats) const;
    /// Writes nothing: the engine's log prints nothing on this platform.
    void LogLeaks() const {}

    [[nodiscard]] std::span<const Record> records() const { return records_; }
    /// Records there is room for before the next growth.
    [[nodiscard]] std::size_t capacity() const { return capacity_; }

private:
    [[maybe_unused]] Engine* engine_ = nullptr;
    std::vector<Record> records_;
    std::size_t capacity_ = kInitialRecords;
};
