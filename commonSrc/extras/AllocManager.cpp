/*
 * Tracks allocations in a list where freeing only sets a flag and a later allocation takes over
 * the slot. The list therefore never shrinks, its order is not the order of allocation, and every
 * query has to skip the freed records.
 */
#include "commonSrc/extras/AllocManager.h"

#include <algorithm>
#include <array>

namespace {

// Compared with the stored bare names exactly, letter case included, so a renamed source file
// drops out of its group until its entry here changes too.
constexpr std::array<std::string_view, 7> kTextureSources{
    "Texture.cpp",           "TGAImage.cpp",          "KxGenericPngDecoder.cpp", "KxRawPngDecoder.cpp",
    "KxPngUncompressor.cpp", "KxPngHuffmanTable.cpp", "PngUnfilter.cpp"};
constexpr std::array<std::string_view, 2> kAnimationSources{"VertexAnimationController.cpp",
                                                            "BoneAnimationController.cpp"};
constexpr std::array<std::string_view, 3> kModelSources{"Model.cpp", "M3dReader.cpp", "Mesh.cpp"};

template <std::size_t N>
bool IsOneOf(std::string_view name, const std::array<std::string_view, N>& names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

/// The file name without its folders, whichever separator the compiler wrote them with.
std::string_view BareFileName(std::string_view path) {
    const std::size_t slash = path.find_last_of("/\\");
    // A path that ends in a separator gives an empty name.
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

AllocManager::AllocManager(Engine* engine) : engine_(engine) { records_.reserve(kInitialRecords); }

void AllocManager::AddAllocation(std::size_t size, const void* address, std::int32_t line,
                                 std::string_view sourceFile) {
    // Copies the name, so the caller's text need not outlive the call.
    Record record{size, address, line, std::string(BareFileName(sourceFile).substr(0, kMaxFileNameLength)),
                  false};
    const auto reusable =
        std::find_if(records_.begin(), records_.end(), [](const Record& r) { return r.freed; });
    if (reusable != records_.end()) {
        *reusable = std::move(record);
        return;
    }
    // Compares against the tracker's own figure, since a vector may reserve more than it was asked
    // for. The 101st record live at once raises it from 100 to 200.
    if (records_.size() == capacity_) {
        capacity_ += kGrowthRecords;
        records_.reserve(capacity_);
    }
    records_.push_back(std::move(record));
}

void AllocManager::RemoveAllocation(const void* address) {
    // Does not stop at the first match: an address reported twice without a removal in between has
    // two live records, and one call closes both.
    for (Record& record : records_) {
        if (!record.freed && record.address == address) {
            record.freed = true;
        }
    }
}

bool AllocManager::IsFreeable(const void* address) const {
    return std::any_of(records_.begin(), records_.end(),
                       [address](const Record& r) { return !r.freed && r.address == address; });
}

std::int32_t AllocManager::GetNumberOfLeaks() const {
    return static_cast<std::int32_t>(
        std::count_if(records_.begin(), records_.end(), [](const Record& r) { return !r.freed; }));
}

std::uint64_t AllocManager::GetTotalHeapUsed() const {
    std::uint64_t total = 0;
    for (const Record& record : records_) {
        if (!record.freed) {
            total += record.size;
        }
    }
    return total;
}

void AllocManager::GetStats(MemoryStats& stats) const {
    // Starts from zero, so a caller can pass the same object again without adding to old sums.
    stats = MemoryStats{};
    for (const Record& record : records_) {
        if (record.freed) {
            continue;
        }
        if (IsOneOf(record.sourceFile, kTextureSources)) {
            stats.textureBytes += record.size;
        } else if (IsOneOf(record.sourceFile, kAnimationSources)) {
            stats.animationBytes += record.size;
        } else if (IsOneOf(record.sourceFile, kModelSources)) {
            stats.modelBytes += record.size;
        }
    }
}
