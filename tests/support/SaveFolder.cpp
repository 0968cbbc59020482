/*
 * Serves file handles from memory and touches the disk only when one is opened or closed. A read
 * handle copies the whole file at Open; a writing handle starts empty and collects bytes until
 * Close hands them to Store. Reading takes two calls, Readable for the bytes and then Advance for
 * the number used, and both share one position with Seek and Write. A counter numbers the
 * openings, which lets Close tell whether its handle is still the file's newest writer.
 */
#include "tests/support/SaveFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace {

// Modes are compared whole, not combined as bits, so 3 or 5 is refused.
enum OpenMode : std::int32_t { kRead = 1, kWrite = 2, kReadWrite = 4 };
enum Whence : std::int32_t { kFromStart = 0, kFromCurrent = 1, kFromEnd = 2 };

// One write may take only part of the bytes: if 4 of 10 are taken, the loop goes on with the other
// 6. An interrupted call is repeated.
bool WriteAll(int descriptor, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

// An empty file gives an empty vector, which differs from the nullopt of a missing or unreadable
// one.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

SaveFolder::SaveFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}

bool SaveFolder::ValidName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // Without the cast, bytes from 0x80 up would be negative where char is signed and would be
    // refused as control characters.
    return std::none_of(name.begin(), name.end(), [](char c) {
        return c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
    });
}

std::int32_t SaveFolder::Open(std::string_view name, std::int32_t mode) {
    if (!ValidName(name) || (mode != kRead && mode != kWrite && mode != kReadWrite)) return -1;
    const std::filesystem::path path = folder_ / std::string(name);
    Handle handle;
    handle.name = std::string(name);
    handle.mode = mode;
    handle.openedAt = ++clock_;
    if (mode == kRead) {
        std::optional<std::vector<std::uint8_t>> contents = ReadWholeFile(path);
        if (!contents) return -1;
        handle.contents = std::move(*contents);
    } else {
        std::error_code error;
        // A directory is refused now, since the rename at Close could not replace it with a file.
        if (std::filesystem::is_directory(path, error)) return -1;
        // If openings 1 and 2 write the same file, this holds 2, so closing 1 stores nothing. The
        // entry outlives its handle, which keeps 1 superseded even after 2 has closed.
        newestWriter_[handle.name] = handle.openedAt;
    }
    const std::int32_t id = nextHandle_++;
    handles_.emplace(id, std::move(handle));
    return id;
}

void SaveFolder::Close(std::int32_t id) {
    const auto found = handles_.find(id);
    if (found == handles_.end()) return;
    const Handle& handle = found->second;
    // Store comes last in the condition, so it runs only for the newest writer. The handle is
    // dropped even when storing fails.
    if (handle.mode != kRead && newestWriter_[handle.name] == handle.openedAt && !Store(handle)) {
        std::fprintf(stderr, "test host: could not store %s: %s\n", handle.name.c_str(),
                     std::strerror(errno));
    }
    handles_.erase(found);
}

bool SaveFolder::Store(const Handle& handle) {
    const std::filesystem::path target = folder_ / handle.name;
    // The temporary file sits in the same folder because rename cannot cross file systems. mkstemp
    // replaces the X's in place, so pattern then holds the real name.
    std::string pattern = (folder_ / ("." + handle.name + ".XXXXXX")).string();
    const int descriptor = ::mkstemp(pattern.data());
    if (descriptor < 0) return false;
    // Flushed before the rename, so that the target's name does not come to stand for data not yet
    // on disk.
    const bool written = WriteAll(descriptor, handle.contents) && ::fsync(descriptor) == 0;
    const bool closed = ::close(descriptor) == 0;
    if (!written || !closed || std::rename(pattern.c_str(), target.c_str()) != 0) {
        ::unlink(pattern.c_str());
        return false;
    }
    return true;
}

std::int32_t SaveFolder::Seek(std::int32_t id, std::int32_t offset, std::int32_t whence) {
    const auto found = handles_.find(id);
    if (found == handles_.end()) return -1;
    Handle& handle = found->second;
    std::int64_t base = 0;
    switch (whence) {
        case kFromStart:
            base = 0;
            break;
        case kFromCurrent:
            base = static_cast<std::int64_t>(handle.position);
            break;
        case kFromEnd:
            base = static_cast<std::int64_t>(handle.contents.size());
            break;
        default:
            return -1;
    }
    // Added in 64 bits, so a large offset cannot overflow before the range check.
    const std::int64_t position = base + offset;
    if (position < 0 || position > INT32_MAX) return -1;
    handle.position = static_cast<std::size_t>(position);
    return 0;
}

std::span<const std::uint8_t> SaveFolder::Readable(std::int32_t id) const {
    const auto found = handles_.find(id);
    if (found == handles_.end() || found->second.mode == kWrite) return {};
    const Handle& handle = found->second;
    // Seek may leave the position beyond the end, where subspan would be undefined.
    if (handle.position >= handle.contents.size()) return {};
    return std::span<const std::uint8_t>(handle.contents).subspan(handle.position);
}

void SaveFolder::Advance(std::int32_t id, std::size_t count) {
    const auto found = handles_.find(id);
    if (found != handles_.end()) found->second.position += count;
}

std::int32_t SaveFolder::Write(std::int32_t id, std::span<const std::uint8_t> bytes) {
    const auto found = handles_.find(id);
    if (found == handles_.end() || found->second.mode == kRead) return -1;
    Handle& handle = found->second;
    const std::size_t end = handle.position + bytes.size();
    if (end > INT32_MAX) return -1;
    // Writing past the end fills the gap with zeros: with 2 bytes held and position 5, writing 3
    // bytes gives size 8 and zeros at 2 to 4. Writing inside the contents overwrites without
    // shortening them.
    if (handle.contents.size() < end) handle.contents.resize(end, 0);
    std::copy(bytes.begin(), bytes.end(),
              handle.contents.begin() + static_cast<std::ptrdiff_t>(handle.position));
    handle.position = end;
    return static_cast<std::int32_t>(bytes.size());
}
