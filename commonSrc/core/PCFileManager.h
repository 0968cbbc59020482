#pragma once
// This platform's file service: every file lives on the host and every operation is a host file
// upcall (`CurrentHost()`).

#include <string_view>
#include <vector>

#include "commonSrc/core/FileManager.h"

/// Host open modes that `Open` passes for each `FileOpenMode`: 1 reads an existing file, 2 creates
/// or empties one, 4 as the host defines it.
enum HostOpenMode : int { kHostOpenRead = 1, kHostOpenCreate = 2, kHostOpenUpdate = 4 };

/// Host whence codes: 0 from the start, 1 from the current position, 2 from the end. `Seek` maps
/// origin 0 to 1 and origin 1 to 0; the game's only seek, the step back in `ReadString`, passes
/// code 1 directly.
enum HostWhence : int { kHostWhenceStart = 0, kHostWhenceCurrent = 1, kHostWhenceEnd = 2 };

/// Keeps the handles it has opened and not closed, and closes them through the host when it is
/// destroyed. Without a host every open fails.
class PCFileManager : public FileManager {
public:
    PCFileManager() = default;
    ~PCFileManager() override;

    using FileManager::Read;
    using FileManager::Write;

    /// Allocates nothing for a bare name of up to `kShortNameLength` bytes.
    FileHandle Open(std::string_view name, std::int16_t mode) override;
    void Close(FileHandle handle) override;
    void Delete(std::string name) override;
    int Write(FileHandle handle, std::span<const char> data) override;
    int Write(FileHandle handle, std::span<const std::uint8_t> data) override;
    void Read(FileHandle handle, std::span<char> dest) override;
    void Read(FileHandle handle, std::span<std::uint8_t> dest) override;
    int Seek(FileHandle handle, std::uint16_t origin, int offset) override;
    int ReadInt(FileHandle handle) override;
    std::string ReadString(FileHandle handle) override;
    std::string ReadLine(FileHandle handle) override;
    char ReadChar(FileHandle handle) override;
    /// `Open` of the same name.
    virtual FileHandle OpenEx(std::string_view name, std::int16_t mode);

    /// The longest bare name that `Open` hands to the host from a buffer of its own on the stack; a
    /// longer one is copied into a string first.
    static constexpr std::size_t kShortNameLength = 255;

    /// The 4 raw bytes of a float; 0 when they cannot all be read. Nothing in the game calls these.
    float ReadFloat(FileHandle handle);
    /// The 4 bytes of the value, least significant first.
    int WriteInt(FileHandle handle, std::int32_t value);
    int WriteFloat(FileHandle handle, float value);

    /// The handles opened and not yet closed, oldest first.
    [[nodiscard]] const std::vector<FileHandle>& openHandles() const { return openHandles_; }

private:
    std::vector<FileHandle> openHandles_;
};

/// The part of a file name after its last '/' or '\\'; the whole name when it has neither. A view
/// into `name`.
[[nodiscard]] std::string_view BareFileName(std::string_view name);

/// The decimal value of the leading characters of `token` after leading white space: an optional
/// sign and digits, 0 when there are none, clamped to the range of int.
[[nodiscard]] int LeadingDecimal(const std::string& token);
