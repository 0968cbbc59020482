#pragma once
// The resource archives (.dat files) that hold all game content, read through the host's resource
// upcalls, and the entries loaded from them by id or by name.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class Engine;

/// One entry of an archive's table. The cached bytes are owned here and lent to callers.
struct ResourceEntry {
    std::uint32_t id = 0;
    std::uint32_t size = 0;        ///< Unpacked size in bytes.
    std::uint32_t nameLength = 0;  ///< Length of `name` as stored in the archive.
    std::uint32_t offset = 0;      ///< Absolute offset of the entry header in the archive.
    std::int16_t headerValue = 0;  ///< The header's 16-bit field; nothing interprets it.
    std::uint32_t readSize = 0;    ///< Packed size for a packed entry, else `size`; set when read.
    bool compressed = false;
    std::string name;
    /// The entry's bytes once loaded (never null then, even for a size of 0).
    std::unique_ptr<std::uint8_t[]> data;
    bool loaded = false;
};

/// One registered archive: its bare file name and its entry table, in file order. An archive the
/// host did not have keeps an empty name and no entries, so it never matches a lookup.
struct QZResDatFile {
    int fileHandle = 0;  ///< Never opened on this platform, so always 0.
    std::vector<ResourceEntry> entries;
    std::string name;
};

/// Registers the archives, reads each one's entry table once and hands out entry bytes, inflating
/// packed entries. Loaded bytes stay cached until `FreeResData`; a caller must not free or change
/// them. Every byte comes through `CurrentHost()`; the host holds one selected archive at a time.
///
/// Failures: an archive the host lacks or whose table is damaged registers with no entries; an entry
/// that the archive cannot supply in full or whose packed stream is damaged loads as null and is not
/// cached. Lookups of what no archive holds give null, -1 or 0.
class ResourceManager {
public:
    static constexpr std::size_t kMaxArchives = 25;

    /// The engine's log writes nothing on this platform, so the manager keeps nothing of it.
    explicit ResourceManager(Engine* engine);
    ResourceManager(const ResourceManager&) = delete;
    ResourceManager& operator=(const ResourceManager&) = delete;
    ~ResourceManager();

    /// Registers the archive and reads its table; returns the number of archives registered. The
    /// slot counts even when the archive cannot be opened. Beyond `kMaxArchives` nothing is added.
    int AddDatFile(std::string_view archiveName);
    /// Asks the host to select the archive (by the part of `archiveName` after its last '/' or '\')
    /// and reads its table into `slot`. 0 when the host lacks it or the table is damaged (the slot is
    /// then left empty), else 1. The host's selection stays on this archive.
    int OpenDatFile(std::string_view archiveName, QZResDatFile& slot);
    /// Makes the last registered archive of that bare name current (unchanged when none has it) and,
    /// in every case, asks the host to select the name.
    void SetDatFile(std::string_view archiveName);

    /// The bytes of the first entry of that name, searching the archives in registration order, or
    /// null. Selects the entry's archive with the host. `size`, when given, receives the unpacked size.
    const std::uint8_t* LoadResData(std::string_view entryName, std::uint32_t* size = nullptr);
    /// The bytes of the first entry with that id in the current archive, or null. Selects the current
    /// archive with the host before reading.
    const std::uint8_t* LoadResData(int entryId, std::uint32_t* size = nullptr);
    /// Frees the cached bytes of the first entry of that name holding any.
    void FreeResData(std::string_view entryName);
    /// Frees the cached bytes of the first entry with that id in the current archive.
    void FreeResData(int entryId);

    /// Id of the first entry of that name, searching from the current archive onwards and wrapping
    /// round; -1 when absent.
    int GetResId(std::string_view entryName) const;
    /// Name of the first entry with that id, in the same order as `GetResId`; null when absent.
    /// Borrowed, valid while the manager lives.
    const char* GetResName(int entryId) const;
    /// Unpacked size of the first entry with that id (or name) in registration order; 0 when absent.
    std::uint32_t GetResSize(int entryId) const;
    std::uint32_t GetResSize(std::string_view entryName) const;

    /// Closes the archives' file handles (none are ever open on this platform).
    void FreeResources();
    /// True when an archive of that name has an open file handle: never on this platform.
    bool IsDatLoaded(std::string_view archiveName) const;
    /// Reads nothing: returns an empty block and a size of 0, as the platform reads no resource files
    /// directly. The block is the caller's.
    std::unique_ptr<std::uint8_t[]> LoadResDataFromFile(std::string_view fileName, std::uint32_t* size);

    /// Number of registered archives, and the index of the current one.
    int ArchiveCount() const { return static_cast<int>(archives_.size()); }
    int CurrentArchive() const { return current_; }
    /// The entry table of a registered archive (empty for an index out of range).
    std::span<const ResourceEntry> Entries(int archive) const;

private:
    const std::uint8_t* LoadEntry(const QZResDatFile& archive, ResourceEntry& entry, std::uint32_t* size);

    std::vector<QZResDatFile> archives_;
    int current_ = 0;
};

/// The part of an archive name after its last '/' or '\'.
std::string_view BareArchiveName(std::string_view archiveName);
