#pragma once
// Writes the game's resource archives (.dat) from named byte blobs, the same bytes on every run.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

/// How an entry's bytes are stored.
enum class EntryPacking {
    kAuto,          ///< PNG files (names ending in ".png") stored, everything else packed with order 1.
    kStored,        ///< Bytes as they are.
    kPackedOrder1,  ///< Packed stream using the order-1 model.
    kPackedOrder0,  ///< Packed stream using orders 0 and -1 only.
};

/// One file inside an archive. `name` is a bare file name (no directory), unique among all archives
/// of the game; `id` is the number the game may load it by, unique within its archive.
struct ArchiveEntry {
    std::uint32_t id = 0;
    std::string name;
    std::vector<std::uint8_t> bytes;
    EntryPacking packing = EntryPacking::kAuto;
};

/// One archive: its file name (such as "cricket.dat") and its entries, in table order.
struct ArchiveFile {
    std::string fileName;
    std::vector<ArchiveEntry> entries;
};

/// The bytes of one archive, entries in the given order. False with `error` set when a name is
/// empty, contains '/' or '\', or repeats, or an id repeats.
bool BuildArchive(std::span<const ArchiveEntry> entries, std::vector<std::uint8_t>& out, std::string& error);

/// Builds every archive and writes each into `directory` under its file name. Checks first that no
/// entry name appears twice across all of them; false with `error` set (and nothing written) on a
/// clash or an invalid entry, or when a file cannot be written.
bool WriteArchives(const std::filesystem::path& directory, std::span<const ArchiveFile> archives,
                   std::string& error);
