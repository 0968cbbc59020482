/*
 * Writes stored archives as bytes and serves them back as a forward-reading stream.
 * BuildStoredArchive puts a table of all entries first and their data after it. The host keeps one
 * selected archive and one read position, so selectResourceLoader must succeed before a skip or a
 * read can do anything.
 */
#include "tests/render/MemoryArchiveHost.h"

#include <algorithm>
#include <cstring>

namespace {

// Lowest byte first: 0x12345678 is written as 78 56 34 12.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

void PutU16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

constexpr std::uint32_t kVersion = 1;
constexpr std::size_t kEntryHeaderSize = 8;

}  // namespace

std::vector<std::uint8_t> BuildStoredArchive(const std::vector<StoredEntry>& entries) {
    // The table starts with 8 bytes for version and count. Each entry adds 18 bytes plus its name,
    // so a single entry named "a" puts its data at offset 27. This sum must match the fields
    // written below.
    std::size_t tableSize = 8;
    for (const StoredEntry& entry : entries) {
        tableSize += 4 + 1 + 1 + 4 + 4 + entry.name.size() + 4;
    }
    std::vector<std::uint8_t> out;
    PutU32(out, kVersion);
    PutU32(out, static_cast<std::uint32_t>(entries.size()));
    std::size_t offset = tableSize;
    for (const StoredEntry& entry : entries) {
        PutU32(out, entry.id);
        out.push_back(0);  // stored
        out.push_back(0);
        PutU32(out, static_cast<std::uint32_t>(entry.bytes.size()));
        PutU32(out, static_cast<std::uint32_t>(entry.name.size()));
        out.insert(out.end(), entry.name.begin(), entry.name.end());
        PutU32(out, static_cast<std::uint32_t>(offset));
        offset += kEntryHeaderSize + entry.bytes.size();
    }
    for (const StoredEntry& entry : entries) {
        // These three fields make up the kEntryHeaderSize bytes counted in the offsets: 2 + 4 + 2
        // = 8.
        PutU16(out, 0);
        PutU32(out, static_cast<std::uint32_t>(entry.bytes.size()));
        PutU16(out, 0);
        out.insert(out.end(), entry.bytes.begin(), entry.bytes.end());
    }
    return out;
}

bool MemoryArchiveHost::selectResourceLoader(const char* name) {
    if (name == nullptr) {
        return false;
    }
    const auto found = archives_.find(name);
    if (found == archives_.end()) {
        return false;
    }
    // Map elements stay in place, so adding archives under other names keeps this pointer valid.
    current_ = &found->second;
    position_ = 0;
    return true;
}

bool MemoryArchiveHost::resetResource() {
    position_ = 0;
    // One counter for all archives together, raised even when none is selected. Selecting an
    // archive does not count.
    ++resets_;
    return current_ != nullptr;
}

bool MemoryArchiveHost::skipResourceBytes(int count) {
    if (current_ == nullptr || count < 0) {
        return false;
    }
    // A skip past the end stops at the end and still returns true.
    position_ = std::min(current_->size(), position_ + static_cast<std::size_t>(count));
    return true;
}

int MemoryArchiveHost::readFromResource(std::uint8_t* dest, int length) {
    if (current_ == nullptr || length <= 0) {
        return 0;
    }
    // The position never passes the end in a skip or read, so this subtraction cannot wrap. At the
    // end the count is 0.
    const std::size_t count = std::min(current_->size() - position_, static_cast<std::size_t>(length));
    std::memcpy(dest, current_->data() + position_, count);
    position_ += count;
    return static_cast<int>(count);
}
