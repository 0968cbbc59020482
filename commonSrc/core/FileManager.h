#pragma once
// The engine's file service: the game's settings and save files, all of which live on the host.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "commonSrc/core/FileHandle.h"

/// Open modes of `FileManager::Open`.
enum FileOpenMode : std::int16_t {
    kOpenRead = 0,       ///< "rb": reads an existing file.
    kOpenReadWrite = 1,  ///< "rw": the game never uses it.
    kOpenCreate = 2,     ///< "wb": creates the file, or empties it.
    kOpenUpdate = 3,     ///< "w+": the game never uses it.
    kOpenWrite = 4,      ///< "wb": writes the file from its start, emptying it.
};

/// Seek origins of `FileManager::Seek`. The host receives them swapped (see `PCFileManager`).
enum FileSeekOrigin : std::uint16_t { kSeekOrigin0 = 0, kSeekOrigin1 = 1, kSeekOrigin2 = 2 };

/// Reads and writes the game's small text files. Every operation on `kNoFile` does nothing, so a
/// save routine that goes on after a failed open writes nothing and reads empty tokens. Owned by
/// the engine, which creates it first and deletes it last.
class FileManager {
public:
    FileManager() = default;
    FileManager(const FileManager&) = delete;
    FileManager& operator=(const FileManager&) = delete;
    virtual ~FileManager() = default;

    /// Opens the file of that name; any directory in the name is dropped ("res\\text\\sound.txt"
    /// opens "sound.txt"). `mode` is a `FileOpenMode`. Returns `kNoFile` when the host cannot open it
    /// or the mode is unknown. The name is read during the call only.
    virtual FileHandle Open(std::string_view name, std::int16_t mode) = 0;
    /// Closes a handle that this manager opened; any other handle is ignored.
    virtual void Close(FileHandle handle) = 0;
    /// Does nothing: the host keeps its files.
    virtual void Delete(std::string name) = 0;
    /// Writes the bytes; returns the host's count, or -1 when nothing could be written.
    virtual int Write(FileHandle handle, std::span<const char> data) = 0;
    virtual int Write(FileHandle handle, std::span<const std::uint8_t> data) = 0;
    /// Reads up to `dest.size()` bytes into `dest`; bytes past the end of the file are left as they
    /// were.
    virtual void Read(FileHandle handle, std::span<char> dest) = 0;
    virtual void Read(FileHandle handle, std::span<std::uint8_t> dest) = 0;
    /// Moves the position by `offset` bytes from the place `origin` names. Returns the host's result,
    /// or -1 when nothing was done.
    virtual int Seek(FileHandle handle, std::uint16_t origin, int offset) = 0;
    /// The decimal value of the next token (see `ReadString`): optional sign and digits, 0 when there
    /// are none, clamped to the range of int.
    virtual int ReadInt(FileHandle handle) = 0;
    /// The next token: the bytes up to a blank, a tab, a line end or the end of the file, at most 255
    /// of them. The separator is consumed; a CR LF pair counts as one line end.
    virtual std::string ReadString(FileHandle handle) = 0;
    /// The rest of the line, blanks included, at most 255 bytes; the line end is consumed.
    virtual std::string ReadLine(FileHandle handle) = 0;
    /// The next byte, or 0 when nothing could be read.
    virtual char ReadChar(FileHandle handle) = 0;
};
