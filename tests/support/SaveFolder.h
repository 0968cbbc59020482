#pragma once
// The host's files: the game's settings and saves, kept in one folder as the host's "fopen" family
// serves them. Handles are the host's (0, 1, 2, ... never reused; -1 for a failed open).
//
// Names are bare file names; a name with a path separator, a control character, "." or ".." is refused.
// Open modes: 1 reads an existing file (fails when it is absent); 2 creates the file when absent and
// writes it from empty; 4 does the same and can read back what it has written. Whence codes: 0 from the
// start, 1 from the current position, 2 from the end.
//
// A write handle's bytes replace the file atomically when the handle closes (a temporary file in the
// same folder, flushed and renamed over it), so a save interrupted between open and close leaves the
// old file whole, and a handle never closed changes nothing. A handle that wrote nothing empties the
// file when it closes, as a truncating open does. When a newer write handle of the same file is opened,
// the older one is superseded and its close changes nothing: the game creates a file with one handle,
// writes it with a second and leaves the first open until it shuts down, and that late close must not
// wipe the save.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class SaveFolder {
public:
    /// Serves the files of `folder`, which must exist.
    explicit SaveFolder(std::filesystem::path folder);
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& folder() const { return folder_; }

    std::int32_t Open(std::string_view name, std::int32_t mode);
    void Close(std::int32_t handle);
    /// 0, or -1 for an unknown handle or whence or a position before the start (the position stays).
    std::int32_t Seek(std::int32_t handle, std::int32_t offset, std::int32_t whence);
    /// The bytes from the handle's position on (empty for a handle that cannot read); Advance moves past
    /// the ones the reply carried.
    [[nodiscard]] std::span<const std::uint8_t> Readable(std::int32_t handle) const;
    void Advance(std::int32_t handle, std::size_t count);
    /// The count written, or -1 for a handle that cannot write.
    std::int32_t Write(std::int32_t handle, std::span<const std::uint8_t> bytes);

    [[nodiscard]] int OpenHandles() const { return static_cast<int>(handles_.size()); }
    /// Whether `name` is a name the host accepts.
    [[nodiscard]] static bool ValidName(std::string_view name);

private:
    struct Handle {
        std::string name;
        std::int32_t mode = 0;
        std::vector<std::uint8_t> contents;
        std::size_t position = 0;
        std::uint64_t openedAt = 0;
    };

    bool Store(const Handle& handle);

    std::filesystem::path folder_;
    std::map<std::int32_t, Handle> handles_;
    std::map<std::string, std::uint64_t, std::less<>>
        newestWriter_;  ///< openedAt of each file's newest write handle
    std::int32_t nextHandle_ = 0;
    std::uint64_t clock_ = 0;
};

/// The whole of a file, or nothing when it cannot be read.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& path);
