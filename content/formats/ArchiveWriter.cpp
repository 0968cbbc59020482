/*
 * Lays out resource archives in memory and writes them to disk. BuildArchive checks the entries,
 * packs them, works out where each one will land and then emits the header, the descriptor table
 * and the payloads in one pass. WriteArchives calls it for every archive before it touches the
 * disk, so a bad entry in the last archive leaves the directory as it was.
 */
#include "content/formats/ArchiveWriter.h"

#include <fstream>
#include <set>

#include "content/formats/Compress.h"

namespace {

constexpr std::uint32_t kArchiveVersion = 1;
constexpr std::uint32_t kArchiveHeaderSize = 8;
// These sizes must match what BuildArchive emits, since the offsets are computed from them before
// a byte is written. The name's own bytes come on top of this fixed part.
constexpr std::uint32_t kDescriptorFixedSize =
    4 + 1 + 1 + 4 + 4 + 4;  // id, flag, spare, size, name length, offset
// Two zero bytes, the 4-byte payload size and two more zero bytes.
constexpr std::uint32_t kEntryHeaderSize = 8;

// Lowest byte first, whatever the host's byte order: 0x12345678 is written as 78 56 34 12.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void PutU16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

bool EndsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// An explicit choice wins over the name. The ending is compared with its case, so "a.PNG" is
// packed rather than stored.
EntryPacking Resolve(const ArchiveEntry& entry) {
    if (entry.packing != EntryPacking::kAuto) return entry.packing;
    return EndsWith(entry.name, ".png") ? EntryPacking::kStored : EntryPacking::kPackedOrder1;
}

bool CheckEntries(std::span<const ArchiveEntry> entries, std::string& error) {
    std::set<std::string> names;
    std::set<std::uint32_t> ids;
    for (const ArchiveEntry& entry : entries) {
        if (entry.name.empty() || entry.name.find_first_of("/\\") != std::string::npos) {
            error = "entry name \"" + entry.name + "\" must be a bare file name";
            return false;
        }
        if (!names.insert(entry.name).second) {
            error = "entry name \"" + entry.name + "\" appears twice";
            return false;
        }
        if (!ids.insert(entry.id).second) {
            error = "entry id " + std::to_string(entry.id) + " appears twice";
            return false;
        }
        // The unpacked size goes into a 32-bit field of the descriptor, and Compress writes it as
        // 32 bits too.
        if (entry.bytes.size() > UINT32_MAX) {
            error = "entry \"" + entry.name + "\" is too large";
            return false;
        }
    }
    return true;
}

}  // namespace

// `out` is cleared first, so after a failure it is empty rather than holding its former content.
bool BuildArchive(std::span<const ArchiveEntry> entries, std::vector<std::uint8_t>& out, std::string& error) {
    out.clear();
    if (!CheckEntries(entries, error)) return false;

    std::vector<std::vector<std::uint8_t>> payloads;
    std::vector<bool> packed;
    // Summed in 64 bits so that the size test further down sees the true total and not one that
    // has wrapped.
    std::uint64_t tableSize = kArchiveHeaderSize;
    for (const ArchiveEntry& entry : entries) {
        const EntryPacking packing = Resolve(entry);
        packed.push_back(packing != EntryPacking::kStored);
        if (packing == EntryPacking::kStored) {
            payloads.push_back(entry.bytes);
        } else {
            payloads.push_back(Compress(entry.bytes, packing == EntryPacking::kPackedOrder1));
        }
        tableSize += kDescriptorFixedSize + entry.name.size();
    }

    // Payloads start right after the table. Two entries with names of 5 and 7 bytes give a table
    // of 8 + 23 + 25 = 56 bytes, so the first offset is 56; if its payload has 100 bytes, the
    // second is 56 + 8 + 100 = 164.
    std::uint64_t offset = tableSize;
    std::vector<std::uint32_t> offsets;
    for (const std::vector<std::uint8_t>& payload : payloads) {
        offsets.push_back(static_cast<std::uint32_t>(offset));
        offset += kEntryHeaderSize + payload.size();
    }
    // The casts to 32 bits above may have cut an offset short, but each offset is below this
    // total, so passing here proves them all exact.
    if (offset > UINT32_MAX) {
        error = "archive is larger than 4 GB";
        return false;
    }

    out.reserve(static_cast<std::size_t>(offset));
    PutU32(out, kArchiveVersion);
    PutU32(out, static_cast<std::uint32_t>(entries.size()));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const ArchiveEntry& entry = entries[i];
        PutU32(out, entry.id);
        out.push_back(packed[i] ? 1 : 0);
        out.push_back(0);
        // This is the size before packing; the size as stored goes into the entry header in front
        // of the payload.
        PutU32(out, static_cast<std::uint32_t>(entry.bytes.size()));
        PutU32(out, static_cast<std::uint32_t>(entry.name.size()));
        out.insert(out.end(), entry.name.begin(), entry.name.end());
        // Points at the entry header, 8 bytes before the payload itself.
        PutU32(out, offsets[i]);
    }
    for (std::size_t i = 0; i < payloads.size(); ++i) {
        PutU16(out, 0);
        PutU32(out, static_cast<std::uint32_t>(payloads[i].size()));
        PutU16(out, 0);
        out.insert(out.end(), payloads[i].begin(), payloads[i].end());
    }
    return true;
}

bool WriteArchives(const std::filesystem::path& directory, std::span<const ArchiveFile> archives,
                   std::string& error) {
    // Names must be unique over the whole set of archives, which BuildArchive cannot tell as it
    // sees one at a time.
    std::set<std::string> names;
    for (const ArchiveFile& archive : archives) {
        for (const ArchiveEntry& entry : archive.entries) {
            if (!names.insert(entry.name).second) {
                error = "entry name \"" + entry.name + "\" is in more than one archive";
                return false;
            }
        }
    }
    std::vector<std::vector<std::uint8_t>> built(archives.size());
    for (std::size_t i = 0; i < archives.size(); ++i) {
        if (!BuildArchive(archives[i].entries, built[i], error)) {
            error.insert(0, archives[i].fileName + ": ");
            return false;
        }
    }
    std::error_code made;
    std::filesystem::create_directories(directory, made);
    // If a file cannot be written, the archives written before it stay in the directory.
    for (std::size_t i = 0; i < archives.size(); ++i) {
        const std::filesystem::path path = directory / archives[i].fileName;
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(built[i].data()),
                   static_cast<std::streamsize>(built[i].size()));
        if (!file) {
            error = "cannot write " + path.string();
            return false;
        }
    }
    return true;
}
