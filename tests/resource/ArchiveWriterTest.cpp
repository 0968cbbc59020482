/*
 * Checks the archive builder in three ways: against bytes written out by hand, by loading its
 * output back through a ResourceManager, and by writing a set of archives to a temporary
 * directory. BuildArchive fills a byte vector, and WriteArchives is expected to put the same bytes
 * on disk. Both report a refusal by returning false and filling the error string.
 */
#include "content/formats/ArchiveWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

#include "commonSrc/resource/ResourceManager.h"
#include "tests/resource/MemoryArchiveHost.h"

namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

TEST(ArchiveWriter, WritesTheLayoutTheReaderExpects) {
    std::vector<std::uint8_t> out;
    std::string error;
    ASSERT_TRUE(BuildArchive(std::vector<ArchiveEntry>{{42, "hi", Bytes("ball"), EntryPacking::kStored}}, out,
                             error));
    // A descriptor is 18 fixed bytes plus the name, so "hi" makes it 20 and the entry header
    // starts at 8 + 20 = 28, the offset held in the descriptor's last field. The header takes 8
    // bytes, which puts the data at 36.
    const std::vector<std::uint8_t> expected = {
        1,  0, 0, 0, 1, 0, 0, 0,                                                  // version, count
        42, 0, 0, 0, 0, 0, 4, 0, 0,   0,   2,   0,  0, 0, 'h', 'i', 28, 0, 0, 0,  // descriptor
        0,  0, 4, 0, 0, 0, 0, 0, 'b', 'a', 'l', 'l'};                             // entry header and data
    EXPECT_EQ(out, expected);
}

TEST(ArchiveWriter, StoresPicturesAndPacksTheRest) {
    const std::vector<std::uint8_t> picture(400, 0);
    const std::vector<ArchiveEntry> entries = {{1, "kit.png", picture}, {2, "kit.m3d", picture}};
    std::vector<std::uint8_t> out;
    std::string error;
    ASSERT_TRUE(BuildArchive(entries, out, error));
    // The compressed flags of the two descriptors.
    EXPECT_EQ(out[8 + 4], 0);
    // The second descriptor follows the first directly: 8 + 18 + 7 for "kit.png" gives 33, and its
    // flag sits 4 bytes in, after the id.
    const std::size_t second = 8 + 18 + entries[0].name.size();
    EXPECT_NE(out[second + 4], 0);
    // Storing both entries would need 800 bytes of data alone, so staying below 600 shows that the
    // second one really shrank.
    EXPECT_LT(out.size(), 400U + 200U);

    MemoryArchiveHost host;
    host.AddArchive("kit.dat", out);
    ScopedHost installed(&host);
    ResourceManager manager(nullptr);
    manager.AddDatFile("kit.dat");
    for (const ArchiveEntry& entry : entries) {
        std::uint32_t size = 0;
        const std::uint8_t* data = manager.LoadResData(entry.name, &size);
        ASSERT_NE(data, nullptr) << entry.name;
        EXPECT_EQ(std::vector<std::uint8_t>(data, data + size), picture) << entry.name;
    }
}

TEST(ArchiveWriter, RefusesEntriesThatCannotBeToldApart) {
    struct Case {
        const char* what;
        std::vector<ArchiveEntry> entries;
    };
    // Each row breaks one rule only, so a refusal can be put down to that rule.
    const Case cases[] = {
        {"repeated name", {{1, "a.png", {}}, {2, "a.png", {}}}},
        {"repeated id", {{1, "a.png", {}}, {1, "b.png", {}}}},
        {"empty name", {{1, "", {}}}},
        {"directory in name", {{1, "res/a.png", {}}}},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> out;
        std::string error;
        EXPECT_FALSE(BuildArchive(c.entries, out, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

TEST(ArchiveWriter, WritesTheSameBytesEveryRunAndKeepsNamesUniqueAcrossArchives) {
    // The process id keeps test runs going on at the same time out of each other's directory.
    const std::filesystem::path directory =
        std::filesystem::path(testing::TempDir()) / ("archives-" + std::to_string(::getpid()));
    const std::vector<ArchiveFile> archives = {
        {"cricket.dat", {{1, "menu.fnt", Bytes("font description"), EntryPacking::kAuto}}},
        {"stadium.dat", {{1, "pitch.m3d", Bytes("model model model"), EntryPacking::kPackedOrder0}}},
    };
    std::string error;
    ASSERT_TRUE(WriteArchives(directory, archives, error)) << error;
    const auto read = [&](const char* name) {
        std::ifstream file(directory / name, std::ios::binary);
        return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), {});
    };
    const std::vector<std::uint8_t> first = read("cricket.dat");
    ASSERT_TRUE(WriteArchives(directory, archives, error)) << error;
    EXPECT_EQ(read("cricket.dat"), first);
    std::vector<std::uint8_t> built;
    ASSERT_TRUE(BuildArchive(archives[1].entries, built, error));
    EXPECT_EQ(read("stadium.dat"), built);

    std::vector<ArchiveFile> clash = archives;
    clash[1].entries.push_back({2, "menu.fnt", {}});
    // The directory is emptied first, so a cricket.dat found afterwards could only come from the
    // refused call. The clash must be noticed before the first archive is written, although that
    // archive is valid by itself.
    std::filesystem::remove_all(directory);
    EXPECT_FALSE(WriteArchives(directory, clash, error));
    EXPECT_NE(error.find("menu.fnt"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(directory / "cricket.dat"));
    std::filesystem::remove_all(directory);
}

}  // namespace
