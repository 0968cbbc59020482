/*
 * Resolves requested names to file bytes and keeps them: Find strips a name with BareName, tries
 * the map first and reads the disk on a miss. A failed read stores nothing, so a file that appears
 * later is still found.
 */
#include "tests/support/ContentFolder.h"

#include <cstdlib>

#include "tests/support/SaveFolder.h"

ContentFolder::ContentFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::filesystem::path ContentFolder::FromEnvironment() {
    const char* folder = std::getenv("ORV_CONTENT_DIR");
    return folder != nullptr ? std::filesystem::path(folder) : std::filesystem::path();
}

std::string ContentFolder::BareName(std::string_view name) {
    const std::size_t separator = name.find_last_of("/\\");
    if (separator != std::string_view::npos) name.remove_prefix(separator + 1);
    if (!SaveFolder::ValidName(name)) return {};
    return std::string(name);
}

const std::vector<std::uint8_t>* ContentFolder::Find(std::string_view name) {
    const std::string bare = BareName(name);
    if (bare.empty() || folder_.empty()) return nullptr;
    if (const auto found = files_.find(bare); found != files_.end()) return found->second.get();
    std::optional<std::vector<std::uint8_t>> bytes = ReadWholeFile(folder_ / bare);
    if (!bytes) return nullptr;
    // Entries are never replaced or erased, so a returned pointer stays good as long as this
    // object lives.
    auto& stored = files_[bare];
    stored = std::make_unique<std::vector<std::uint8_t>>(std::move(*bytes));
    return stored.get();
}
