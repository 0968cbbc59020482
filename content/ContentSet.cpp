/*
 * Collects archives and loose files in memory and writes them to one directory at the end. The
 * adding methods do no checks on names; Write validates them all before it touches the disk, then
 * makes the directory and writes the archives followed by the loose files. The first failure stops
 * it, with the reason in `error`.
 */
#include "content/ContentSet.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <system_error>
#include <utility>

namespace {

// Keeps output directly inside the target directory: "a/b", "a\b" and ".." are all refused.
bool IsPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string_view::npos;
}

}  // namespace

// Creates the archive on first use, so asking for a name is enough to make it exist, empty if
// nothing follows.
ArchiveFile& ContentSet::Archive(std::string_view fileName) {
    auto found = std::find_if(archives_.begin(), archives_.end(),
                              [&](const ArchiveFile& archive) { return archive.fileName == fileName; });
    if (found != archives_.end()) {
        return *found;
    }
    archives_.push_back(ArchiveFile{std::string(fileName), {}});
    return archives_.back();
}

void ContentSet::AddToArchive(std::string_view archive, std::string name, std::vector<std::uint8_t> bytes,
                              EntryPacking packing) {
    ArchiveFile& file = Archive(archive);
    std::uint32_t id = 1;
    for (const ArchiveEntry& entry : file.entries) {
        // One above the highest id so far, not the entry count plus one: after ids 1, 2 and 7 the
        // next is 8. An empty archive starts at 1.
        id = std::max(id, entry.id + 1);
    }
    file.entries.push_back(ArchiveEntry{id, std::move(name), std::move(bytes), packing});
}

// Keeps the id the entry brings, without checking whether it is already used.
void ContentSet::AddToArchive(std::string_view archive, ArchiveEntry entry) {
    Archive(archive).entries.push_back(std::move(entry));
}

void ContentSet::AddArchive(std::string_view archive) { Archive(archive); }

void ContentSet::AddLooseFile(std::string name, std::vector<std::uint8_t> bytes) {
    looseFiles_.push_back(LooseFile{std::move(name), std::move(bytes)});
}

bool ContentSet::Write(const std::filesystem::path& directory, std::string& error) const {
    // One set serves both loops, so a loose file may not share its name with an archive either.
    std::set<std::string, std::less<>> names;
    for (const ArchiveFile& archive : archives_) {
        if (!IsPlainName(archive.fileName) || !names.insert(archive.fileName).second) {
            error = "bad or repeated archive name '" + archive.fileName + "'";
            return false;
        }
    }
    for (const LooseFile& file : looseFiles_) {
        if (!IsPlainName(file.name) || !names.insert(file.name).second) {
            error = "bad or repeated file name '" + file.name + "'";
            return false;
        }
    }
    std::error_code failure;
    std::filesystem::create_directories(directory, failure);
    if (failure) {
        error = "cannot make " + directory.string() + ": " + failure.message();
        return false;
    }
    if (!WriteArchives(directory, archives_, error)) {
        return false;
    }
    for (const LooseFile& file : looseFiles_) {
        std::filesystem::path path = directory / file.name;
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(file.bytes.data()),
                  static_cast<std::streamsize>(file.bytes.size()));
        out.close();
        // Tested after close, because buffered bytes may reach the disk only then and a late
        // failure shows up in the stream state. Files written earlier are left in place.
        if (!out) {
            error = "cannot write " + path.string();
            return false;
        }
    }
    return true;
}
