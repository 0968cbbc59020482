#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "tests/fuzz/FuzzTargets.h"

namespace {

struct Target {
    const char* folder;
    int (*run)(const std::uint8_t*, std::size_t);
};
// clang-format off
constexpr Target kTargets[] = {
    {"archive", FuzzArchive},
    {"packed", FuzzPackedStream},
    {"png", FuzzPng},
    {"tga", FuzzTga},
    {"m3d", FuzzM3d},
    {"bvc", FuzzBvc},
    {"a3d", FuzzA3d},
    {"piv", FuzzPiv},
    {"ani", FuzzAni},
    {"cam", FuzzCam},
};
// clang-format on

// Every input under corpus/<target>/ once made a target fail; each must now run cleanly (the
// sanitizer build checks the memory accesses).
TEST(FuzzReplay, SavedInputsRunCleanly) {
    const std::filesystem::path corpus = ORV_FUZZ_CORPUS;
    for (const Target& target : kTargets) {
        const std::filesystem::path folder = corpus / target.folder;
        if (!std::filesystem::is_directory(folder)) continue;
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            SCOPED_TRACE(file.path().string());
            std::ifstream in(file.path(), std::ios::binary);
            const std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(in), {});
            EXPECT_EQ(target.run(bytes.data(), bytes.size()), 0);
        }
    }
}

}  // namespace
