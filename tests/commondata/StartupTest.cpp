// The common data as the library's real start-up loads it: the sound setting is read (and its file
// created) when the modules start, an existing setting survives a restart untouched, and the whole
// program frees everything it made.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "tests/commondata/SaveFolderHost.h"
#include "tests/support/Rig.h"

namespace {

// The title frames, the boot screen and the start of the modules, with some frames to spare.
constexpr int kStartupFrames = 12;

/// Starts the library over `saves`, runs it up to its modules and frees it. Records the files the
/// library opened, as `fopen(...)` calls.
void RunOnce(const std::filesystem::path& saves, std::vector<std::string>& opened) {
    RigOptions options;
    options.host.saveFolder = saves;
    Rig rig(options);
    ASSERT_TRUE(rig.Start()) << rig.error();
    rig.Frame(kStartupFrames);
    rig.Free();
    for (const Upcall& call : rig.host().UpcallsOf(HostMethod::kFopen)) {
        opened.push_back(call.ToString());
    }
    EXPECT_EQ(rig.uncleanCalls(), 0);
    EXPECT_EQ(rig.host().saves().OpenHandles(), 0) << "a file was left open";
}

TEST(CommonDataStartup, TheSoundSettingIsCreatedOnceAndKeptAcrossRestarts) {
    TemporaryFolder saves;
    ASSERT_FALSE(saves.path().empty());
    std::vector<std::string> opened;
    RunOnce(saves.path(), opened);
    EXPECT_EQ(opened, (std::vector<std::string>{R"(fopen("sound.txt", 1))", R"(fopen("sound.txt", 2))",
                                                R"(fopen("sound.txt", 1))"}))
        << "read, not there; written with its default; read";
    const std::optional<std::vector<std::uint8_t>> created = ReadWholeFile(saves.path() / "sound.txt");
    ASSERT_TRUE(created);
    EXPECT_EQ(std::string(created->begin(), created->end()), "soundon 1\r\n@");

    {
        std::ofstream out(saves.path() / "sound.txt", std::ios::binary);
        out << "soundon 0\r\n@";
    }
    opened.clear();
    RunOnce(saves.path(), opened);
    EXPECT_EQ(opened, std::vector<std::string>{R"(fopen("sound.txt", 1))"}) << "read and left alone";
    const std::optional<std::vector<std::uint8_t>> kept = ReadWholeFile(saves.path() / "sound.txt");
    ASSERT_TRUE(kept);
    EXPECT_EQ(std::string(kept->begin(), kept->end()), "soundon 0\r\n@");
}

}  // namespace
