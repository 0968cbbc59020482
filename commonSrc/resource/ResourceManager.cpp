/*
 * Indexes archives and loads their entries on demand through the host's one selected stream.
 * AddDatFile reads an archive's directory into a slot; LoadEntry later selects that archive again,
 * goes to the entry's offset, unpacks the data if needed and caches it in the entry until it is
 * freed. Loading by id looks only in the current archive, whereas loading by name goes through the
 * archives in the order they were added.
 */
#include "commonSrc/resource/ResourceManager.h"

#include <algorithm>
#include <array>

#include "commonSrc/resource/ByteReader.h"
#include "commonSrc/resource/HostInterface.h"
#include "commonSrc/resource/UnCompress.h"

namespace {

constexpr std::uint32_t kArchiveHeaderSize = 8;  // version, entry count
constexpr std::uint32_t kEntryHeaderSize = 8;    // two skipped bytes, packed size, 16-bit value
// Entry data and long names arrive in blocks of this size, so that a damaged size or length can
// never make us allocate more than the archive really holds.
constexpr std::size_t kReadBlock = std::size_t{64} * 1024;

// Reads exactly `dest.size()` bytes from the host's selected archive.
bool ReadExactly(HostInterface& host, std::span<std::uint8_t> dest) {
    std::size_t done = 0;
    while (done < dest.size()) {
        const int wanted = static_cast<int>(std::min(dest.size() - done, kReadBlock));
        const int got = host.readFromResource(dest.data() + done, wanted);
        // The host may deliver fewer bytes than wanted, so reading goes on until dest is full. A
        // count of 0 would repeat forever and one above wanted would carry done too far, so both
        // fail.
        if (got <= 0 || got > wanted) return false;
        done += static_cast<std::size_t>(got);
    }
    return true;
}

// Reads `count` bytes, growing the result only as bytes arrive.
bool ReadGrowing(HostInterface& host, std::uint32_t count, std::vector<std::uint8_t>& out) {
    out.clear();
    while (out.size() < count) {
        // 150000 bytes arrive as blocks of 65536, 65536 and 18928. When a block fails, out holds a
        // partial result that the caller must discard.
        const std::size_t block = std::min<std::size_t>(count - out.size(), kReadBlock);
        const std::size_t start = out.size();
        out.resize(start + block);
        if (!ReadExactly(host, std::span(out).subspan(start))) return false;
    }
    return true;
}

void SkipForward(HostInterface& host, std::uint32_t count) {
    constexpr std::uint32_t kLargestSkip = 0x7FFFFFFF;
    while (count > 0) {
        // The host takes a signed count, so a large one is split: 0xFFFFFFFF becomes two steps of
        // 0x7FFFFFFF and one of 1.
        const std::uint32_t step = std::min(count, kLargestSkip);
        host.skipResourceBytes(static_cast<int>(step));
        count -= step;
    }
}

template <std::size_t N>
bool ReadFields(HostInterface& host, std::array<std::uint8_t, N>& fields) {
    return ReadExactly(host, fields);
}

// Reads one entry descriptor from the selected archive.
bool ReadDescriptor(HostInterface& host, ResourceEntry& entry) {
    std::array<std::uint8_t, 14> fixed{};  // id, flag, skipped byte, size, name length
    if (!ReadFields(host, fixed)) return false;
    ByteReader fields(fixed);
    std::uint8_t flag = 0;
    // These reads need no checks, because the 14 bytes hold the fields exactly: 4 + 1 + 1 + 4 + 4.
    ReadData(fields, &entry.id);
    ReadData(fields, std::span(&flag, 1));
    fields.Skip(1);
    ReadData(fields, &entry.size);
    ReadData(fields, &entry.nameLength);

    std::vector<std::uint8_t> name;
    if (!ReadGrowing(host, entry.nameLength, name)) return false;
    entry.name.assign(name.begin(), name.end());
    entry.compressed = flag != 0;

    // The offset follows a name of variable length, so it cannot be part of the fixed block above.
    std::array<std::uint8_t, 4> offset{};
    if (!ReadFields(host, offset)) return false;
    ByteReader offsetField(offset);
    return ReadData(offsetField, &entry.offset);
}

}  // namespace

std::string_view BareArchiveName(std::string_view archiveName) {
    // Either kind of slash counts: "a\b/menu.dat" becomes "menu.dat". A name that ends in a slash
    // becomes empty.
    const std::size_t slash = archiveName.find_last_of("/\\");
    return slash == std::string_view::npos ? archiveName : archiveName.substr(slash + 1);
}

// Together with the limit in AddDatFile, the reservation means that adding an archive never moves
// the existing slots.
ResourceManager::ResourceManager(Engine* /*engine*/) { archives_.reserve(kMaxArchives); }

ResourceManager::~ResourceManager() { FreeResources(); }

int ResourceManager::AddDatFile(std::string_view archiveName) {
    if (archives_.size() < kMaxArchives) {
        // The slot stays even when opening fails, with no name and no entries, and still counts in
        // the result. Once the limit is reached, the call changes nothing and returns the same
        // count.
        archives_.emplace_back();
        OpenDatFile(archiveName, archives_.back());
    }
    return ArchiveCount();
}

int ResourceManager::OpenDatFile(std::string_view archiveName, QZResDatFile& slot) {
    slot.entries.clear();
    slot.name.clear();
    const std::string bareName(BareArchiveName(archiveName));
    HostInterface* host = CurrentHost();
    if (host == nullptr || !host->selectResourceLoader(bareName.c_str())) return 0;

    // The selection starts at byte 0 of the archive.
    std::array<std::uint8_t, kArchiveHeaderSize> header{};
    if (!ReadFields(*host, header)) return 0;
    ByteReader headerFields(header);
    std::uint32_t version = 0;
    std::uint32_t count = 0;
    ReadData(headerFields, &version);
    ReadData(headerFields, &count);

    // Entries are added as their descriptors arrive, so a damaged count cannot outgrow the file.
    std::vector<ResourceEntry> entries;
    for (std::uint32_t i = 0; i < count; ++i) {
        ResourceEntry entry;
        // Descriptors follow one another in a single forward stream, so one that is cut short ends
        // the directory and the whole archive is refused.
        if (!ReadDescriptor(*host, entry)) return 0;
        entries.push_back(std::move(entry));
    }
    // The slot is filled only now that every descriptor has been read, so a failure leaves it
    // empty instead of half filled.
    slot.entries = std::move(entries);
    slot.name = bareName;
    return 1;
}

void ResourceManager::SetDatFile(std::string_view archiveName) {
    const std::string bareName(BareArchiveName(archiveName));
    // Searching backwards lets the archive added last win when names repeat. Without a match
    // current_ stays as it was, though the host is still asked to select the name.
    for (std::size_t i = archives_.size(); i-- > 0;) {
        if (archives_[i].name == bareName) {
            current_ = static_cast<int>(i);
            break;
        }
    }
    if (HostInterface* host = CurrentHost()) host->selectResourceLoader(bareName.c_str());
}

const std::uint8_t* ResourceManager::LoadEntry(const QZResDatFile& archive, ResourceEntry& entry,
                                               std::uint32_t* size) {
    HostInterface* host = CurrentHost();
    // The selection is made even for a cached entry, so the host's stream changes either way.
    // Cached data is returned even when there is no host or the selection fails.
    const bool selected = host != nullptr && host->selectResourceLoader(archive.name.c_str());
    if (!entry.loaded) {
        if (!selected) return nullptr;
        // The offset counts from the first byte of the archive, so the stream must be at its start
        // before the skip.
        host->resetResource();
        SkipForward(*host, entry.offset);
        std::array<std::uint8_t, kEntryHeaderSize> header{};
        if (!ReadFields(*host, header)) return nullptr;
        ByteReader headerFields(header);
        std::uint32_t packedSize = 0;
        std::int16_t headerValue = 0;
        headerFields.Skip(2);
        ReadData(headerFields, &packedSize);
        ReadData(headerFields, &headerValue);

        // Sizes are checked against the bytes that really arrive before anything that large is
        // allocated. The block has at least one byte, so that a loaded entry of size 0 has data.
        std::vector<std::uint8_t> read;
        // The product is taken in 64 bits because it could wrap in 32. With the packed bytes read
        // before the block is allocated, this bounds the allocation by kMaxPackRatio times what
        // really arrived.
        if (entry.compressed && std::uint64_t{entry.size} > std::uint64_t{packedSize} * kMaxPackRatio)
            return nullptr;
        if (!ReadGrowing(*host, entry.compressed ? packedSize : entry.size, read)) return nullptr;
        auto data = std::make_unique<std::uint8_t[]>(std::max<std::uint32_t>(entry.size, 1));
        // The span covers entry.size bytes, not the block's length, so for size 0 it is empty
        // although the block has one byte.
        const std::span<std::uint8_t> unpacked(data.get(), entry.size);
        if (entry.compressed) {
            if (!UnCompress(read, unpacked)) return nullptr;
        } else {
            std::copy(read.begin(), read.end(), unpacked.begin());
            // An uncompressed entry is read by its descriptor's size, so that size replaces the
            // packed size from the header.
            packedSize = entry.size;
        }
        // The entry changes only after everything has succeeded, so a failed load leaves it
        // unloaded and a later request tries again.
        entry.readSize = packedSize;
        entry.headerValue = headerValue;
        entry.data = std::move(data);
        entry.loaded = true;
    }
    // Reached only on success: when null is returned, the caller's size has not been written.
    if (size != nullptr) *size = entry.size;
    return entry.data.get();
}

const std::uint8_t* ResourceManager::LoadResData(std::string_view entryName, std::uint32_t* size) {
    for (QZResDatFile& archive : archives_) {
        for (ResourceEntry& entry : archive.entries) {
            // The first entry with this name decides the result. If it fails to load, later
            // entries of the same name are not tried.
            if (entry.name == entryName) return LoadEntry(archive, entry, size);
        }
    }
    return nullptr;
}

const std::uint8_t* ResourceManager::LoadResData(int entryId, std::uint32_t* size) {
    if (archives_.empty()) return nullptr;
    QZResDatFile& archive = archives_[static_cast<std::size_t>(current_)];
    for (ResourceEntry& entry : archive.entries) {
        if (entry.id == static_cast<std::uint32_t>(entryId)) return LoadEntry(archive, entry, size);
    }
    return nullptr;
}

namespace {
// Only the data goes; the descriptor stays, so the entry can be loaded again. Pointers returned
// for it earlier become invalid.
void Unload(ResourceEntry& entry) {
    entry.data.reset();
    entry.loaded = false;
}
}  // namespace

void ResourceManager::FreeResData(std::string_view entryName) {
    for (QZResDatFile& archive : archives_) {
        for (ResourceEntry& entry : archive.entries) {
            // Entries without data are passed over, so when a name repeats, the first loaded one
            // is freed, and one call frees at most one.
            if (entry.data != nullptr && entry.name == entryName) {
                Unload(entry);
                return;
            }
        }
    }
}

void ResourceManager::FreeResData(int entryId) {
    if (archives_.empty()) return;
    for (ResourceEntry& entry : archives_[static_cast<std::size_t>(current_)].entries) {
        // Works on the current archive only, as loading by id does, so SetDatFile must not have
        // moved to another archive in between.
        if (entry.data != nullptr && entry.id == static_cast<std::uint32_t>(entryId)) {
            Unload(entry);
            return;
        }
    }
}

int ResourceManager::GetResId(std::string_view entryName) const {
    const std::size_t count = archives_.size();
    for (std::size_t step = 0; step < count; ++step) {
        // Starts at the current archive and wraps around: with three archives and current_ 1 the
        // order is 1, 2, 0. With none the loop does not run, so there is no division by zero.
        const QZResDatFile& archive = archives_[(static_cast<std::size_t>(current_) + step) % count];
        for (const ResourceEntry& entry : archive.entries) {
            if (entry.name == entryName) return static_cast<int>(entry.id);
        }
    }
    return -1;
}

const char* ResourceManager::GetResName(int entryId) const {
    const std::size_t count = archives_.size();
    for (std::size_t step = 0; step < count; ++step) {
        const QZResDatFile& archive = archives_[(static_cast<std::size_t>(current_) + step) % count];
        for (const ResourceEntry& entry : archive.entries) {
            // The pointer belongs to the entry's own name and lasts only as long as that entry is
            // kept unchanged.
            if (entry.id == static_cast<std::uint32_t>(entryId)) return entry.name.c_str();
        }
    }
    return nullptr;
}

std::uint32_t ResourceManager::GetResSize(int entryId) const {
    for (const QZResDatFile& archive : archives_) {
        for (const ResourceEntry& entry : archive.entries) {
            // The size comes from the descriptor, so nothing is loaded, and the search starts at
            // the first archive whatever the current one is.
            if (entry.id == static_cast<std::uint32_t>(entryId)) return entry.size;
        }
    }
    return 0;
}

std::uint32_t ResourceManager::GetResSize(std::string_view entryName) const {
    for (const QZResDatFile& archive : archives_) {
        for (const ResourceEntry& entry : archive.entries) {
            if (entry.name == entryName) return entry.size;
        }
    }
    // An entry of size 0 gives the same result as an unknown name.
    return 0;
}

std::span<const ResourceEntry> ResourceManager::Entries(int archive) const {
    if (archive < 0 || archive >= ArchiveCount()) return {};
    // The span borrows the slot's entries and copies nothing.
    return archives_[static_cast<std::size_t>(archive)].entries;
}

void ResourceManager::FreeResources() {
    for (QZResDatFile& archive : archives_)
        archive.fileHandle = 0;
}

bool ResourceManager::IsDatLoaded(std::string_view archiveName) const {
    return std::any_of(archives_.begin(), archives_.end(), [&](const QZResDatFile& archive) {
        return archive.fileHandle != 0 && archive.name == archiveName;
    });
}

std::unique_ptr<std::uint8_t[]> ResourceManager::LoadResDataFromFile(std::string_view /*fileName*/,
                                                                     std::uint32_t* size) {
    if (size != nullptr) *size = 0;
    // The caller owns this block of one zeroed byte, so it receives a non-null pointer along with
    // size 0.
    return std::make_unique<std::uint8_t[]>(1);
}
