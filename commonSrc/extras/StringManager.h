#pragma once
// The engine's string table: numeric ids paired with lines of text, loaded from a text resource.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

class Engine;

/// Loads string-table resources and answers the text of an id. The engine creates one with an empty
/// table and keeps it until shutdown; the game never loads a table.
///
/// The file opens with a comment that ends at the first "*/" found from its second byte on (the
/// rest of that line is skipped too), then holds pairs of lines, each ended by a line feed: the id
/// in decimal digits, then the text (every byte up to the line feed, a carriage return included).
/// Each load appends its entries to those already read.
///
/// Failures: a missing resource, a file without "*/", a line longer than `kMaxLineLength`, a file
/// whose last line has no line feed, or one that would take the table past `kMaxEntries` fails its
/// load (result 0) and leaves the table as it was.
class StringManager {
public:
    static constexpr std::size_t kMaxEntries = 500;
    static constexpr std::size_t kMaxLineLength = 1023;
    static constexpr std::int32_t kNoResource = -1;

    /// Borrows the engine, whose resource manager serves the loads; it may be null (loads fail).
    explicit StringManager(Engine* engine);
    StringManager(const StringManager&) = delete;
    StringManager& operator=(const StringManager&) = delete;
    /// Deletes every text.
    virtual ~StringManager();

    /// Looks the resource up by name, remembers its id for `FreeStringFile` and loads it by id.
    /// Returns 1, or 0 when no archive holds it or the load fails.
    int LoadStringFile(const char* resourceName);
    /// Loads and parses the resource with that id in the current archive. Returns 1, or 0 when the
    /// archive cannot supply it or its table is damaged.
    int LoadStringFile(int resourceId);
    /// Parses a string-table file's bytes and appends its entries. Returns 1, or 0 (nothing added)
    /// for a damaged table.
    int ParseStringFile(std::span<const std::uint8_t> bytes);
    /// The text of the first entry read with that id, or null. Borrowed: valid while this lives.
    [[nodiscard]] const char* GetString(int id) const;
    /// Frees the cached bytes of the resource remembered by `LoadStringFile(const char*)`, if any,
    /// and forgets it; the texts and ids stay. Returns 1.
    int FreeStringFile();
    /// The unsigned value of the leading decimal digits (no sign accepted), wrapping past 32 bits;
    /// 0 when the first character is not a digit or `text` is null.
    [[nodiscard]] static std::uint32_t myAtoi(const char* text);

    /// Entries read so far.
    [[nodiscard]] std::int32_t EntryCount() const { return entryCount_; }
    /// Size in bytes of the last resource loaded.
    [[nodiscard]] std::uint32_t ResourceSize() const { return resourceSize_; }
    /// The id remembered for `FreeStringFile`; `kNoResource` when none.
    [[nodiscard]] std::int32_t LoadedResourceId() const { return loadedResourceId_; }

private:
    Engine* engine_ = nullptr;
    std::vector<std::string> texts_;
    std::array<std::int32_t, kMaxEntries> ids_{};
    std::int32_t entryCount_ = 0;
    std::uint32_t resourceSize_ = 0;
    std::int32_t loadedResourceId_ = kNoResource;
};
