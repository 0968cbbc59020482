#pragma once
// Everything the generator makes, gathered before any of it is written: the entries of each
// resource archive and the files that lie loose in the content folder (the sounds, which the host
// plays by file name).

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "content/formats/ArchiveWriter.h"

class ContentSet {
public:
    /// Adds a file to the archive named `archive` (such as "cricket.dat"), with the id after the
    /// highest one the archive holds so far (1 for its first entry).
    void AddToArchive(std::string_view archive, std::string name, std::vector<std::uint8_t> bytes,
                      EntryPacking packing = EntryPacking::kAuto);
    /// Adds an entry with the id it carries.
    void AddToArchive(std::string_view archive, ArchiveEntry entry);
    /// Makes sure the archive named `archive` is written, even if nothing is added to it.
    void AddArchive(std::string_view archive);
    /// Adds a file that the host reads from the content folder by its bare name.
    void AddLooseFile(std::string name, std::vector<std::uint8_t> bytes);

    [[nodiscard]] const std::vector<ArchiveFile>& Archives() const { return archives_; }

    /// Writes every archive and loose file into `directory`, creating it. False with `error` set when
    /// a name is not a plain file name or repeats (across archives and loose files alike), or a file
    /// cannot be written.
    bool Write(const std::filesystem::path& directory, std::string& error) const;

private:
    ArchiveFile& Archive(std::string_view fileName);

    struct LooseFile {
        std::string name;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<ArchiveFile> archives_;
    std::vector<LooseFile> looseFiles_;
};
