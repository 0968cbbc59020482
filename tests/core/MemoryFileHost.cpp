/*
 * Serves the file upcalls from strings in files and logs them, except reads, as text in calls, so
 * that tests can compare order and arguments. fopen enters a name and a position in open_;
 * seeking, reading and writing look that entry up, act on the contents stored under the name and
 * move the position. Two handles on one name therefore share the bytes but not the position.
 */
#include "tests/core/MemoryFileHost.h"

#include <algorithm>
#include <cstring>

int MemoryFileHost::fopen(const char* name, int mode) {
    calls.push_back("fopen " + std::string(name) + " " + std::to_string(mode));
    const std::string bare(name);
    if (mode == 1) {
        if (!files.contains(bare)) {
            return 0;
        }
    } else if (mode == 2 || mode == 4) {
        // Indexing creates a missing entry, and clearing empties an existing one.
        files[bare].clear();
    } else {
        return 0;
    }
    const int hostHandle = nextHostHandle_++;
    open_[hostHandle] = OpenFile{bare, 0};
    // The handle is one above the key in open_, so the first is 1 and 0 is left to mean failure.
    // The other upcalls subtract the one again.
    return hostHandle + 1;
}

void MemoryFileHost::fclose(int handle) {
    calls.push_back("fclose " + std::to_string(handle));
    open_.erase(handle - 1);
}

int MemoryFileHost::fseek(int handle, int offset, int whence) {
    calls.push_back("fseek " + std::to_string(handle) + " " + std::to_string(offset) + " " +
                    std::to_string(whence));
    const auto found = open_.find(handle - 1);
    if (found == open_.end()) {
        return -1;
    }
    OpenFile& file = found->second;
    const auto size = static_cast<long>(files[file.name].size());
    long base = 0;
    switch (whence) {
        case 0:
            base = 0;
            break;
        case 1:
            base = static_cast<long>(file.position);
            break;
        case 2:
            base = size;
            break;
        default:
            return -1;
    }
    const long target = base + offset;
    if (target < 0) {
        return -1;
    }
    // A position past the end is accepted: reading there gives 0 bytes, and writing there fills
    // the gap with zero bytes.
    file.position = static_cast<std::size_t>(target);
    return 0;
}

int MemoryFileHost::fread(int handle, char* dest, int length) {
    const auto found = open_.find(handle - 1);
    if (found == open_.end() || length <= 0) {
        return 0;
    }
    OpenFile& file = found->second;
    const std::string& contents = files[file.name];
    if (file.position >= contents.size()) {
        return 0;
    }
    // Near the end the read is short: at position 8 of 11 bytes, a request for 4 copies 3.
    const std::size_t count = std::min(contents.size() - file.position, static_cast<std::size_t>(length));
    std::copy_n(contents.data() + file.position, count, dest);
    file.position += count;
    return static_cast<int>(count);
}

int MemoryFileHost::fwrite(int handle, const char* src, int length) {
    calls.push_back("fwrite " + std::to_string(handle) + " " + std::to_string(length));
    const auto found = open_.find(handle - 1);
    if (found == open_.end() || length < 0) {
        return -1;
    }
    OpenFile& file = found->second;
    std::string& contents = files[file.name];
    // Writing replaces bytes in place and only grows the contents, so one byte at position 10 of
    // 11 leaves the size unchanged.
    const std::size_t end = file.position + static_cast<std::size_t>(length);
    if (contents.size() < end) {
        contents.resize(end);
    }
    std::memcpy(contents.data() + file.position, src, static_cast<std::size_t>(length));
    file.position = end;
    return length;
}

int MemoryFileHost::LoadSound(const char* name, bool loop) {
    calls.push_back("LoadSound " + std::string(name) + (loop ? " loop" : " once"));
    return 7;
}
