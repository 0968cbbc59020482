/*
 * Turns the host's C-style file calls into operations on a save folder and lets a test make opens
 * fail. Handles given out are one above the folder's own, which keeps 0 free to mean a failed
 * open; the other calls subtract the one again. Put and Get go to the disk directly, past handles
 * and open counts.
 */
#include "tests/commondata/SaveFolderHost.h"

#include <stdlib.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <span>
#include <system_error>

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "commondata-XXXXXX").string();
    // mkdtemp fills in the X characters in place; on failure path_ stays empty, and the destructor
    // then removes nothing.
    if (::mkdtemp(pattern.data()) != nullptr) {
        path_ = pattern;
    }
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code error;
    if (!path_.empty()) {
        std::filesystem::remove_all(path_, error);
    }
}

SaveFolderHost::SaveFolderHost(const std::filesystem::path& folder) : saves_(folder) {}

int SaveFolderHost::fopen(const char* name, int mode) {
    // Refused opens are counted too.
    ++opens_;
    if (failOpens_ > 0) {
        --failOpens_;
        return 0;
    }
    if (refuseOpens_ || name == nullptr) {
        return 0;
    }
    return saves_.Open(name, mode) + 1;
}

void SaveFolderHost::fclose(int handle) { saves_.Close(handle - 1); }

int SaveFolderHost::fseek(int handle, int offset, int whence) {
    return saves_.Seek(handle - 1, offset, whence);
}

int SaveFolderHost::fread(int handle, char* dest, int length) {
    const std::span<const std::uint8_t> readable = saves_.Readable(handle - 1);
    // A negative length reads as 0, and a read past the end is cut to what is left.
    const std::size_t count = std::min(readable.size(), static_cast<std::size_t>(std::max(length, 0)));
    if (count > 0) {
        std::memcpy(dest, readable.data(), count);
        saves_.Advance(handle - 1, count);
    }
    return static_cast<int>(count);
}

int SaveFolderHost::fwrite(int handle, const char* src, int length) {
    // Cast to size_t, a negative length would become a huge span.
    if (length < 0) {
        return -1;
    }
    return saves_.Write(
        handle - 1, std::span(reinterpret_cast<const std::uint8_t*>(src), static_cast<std::size_t>(length)));
}

void SaveFolderHost::Put(std::string_view name, std::string_view contents) const {
    // Binary mode keeps each \r\n as given.
    std::ofstream out(saves_.folder() / std::string(name), std::ios::binary);
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
}

std::optional<std::string> SaveFolderHost::Get(std::string_view name) const {
    const std::optional<std::vector<std::uint8_t>> bytes = ReadWholeFile(saves_.folder() / std::string(name));
    if (!bytes) {
        return std::nullopt;
    }
    return std::string(bytes->begin(), bytes->end());
}
