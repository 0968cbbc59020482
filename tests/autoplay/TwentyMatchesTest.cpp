// Twenty quick matches in one process, played by the automatic player from the main menu: once the
// twentieth is over the game holds what it held once the first was over. Heap in use, live textures,
// the fake VM's references and objects, the host's open save handles and the process's open file
// descriptors are each taken back at the main menu after the first and after the twentieth match.
//
// The heap is read with malloc's per-thread cache of freed blocks turned off (ctest sets
// GLIBC_TUNABLES for this test): malloc's figures count the blocks in that cache as in use, and
// which blocks it holds depends on the last few frees, so with it on the same live blocks read
// tens of kilobytes apart. With it off, the blocks the game holds are the same after both matches,
// and the heap may differ only by malloc's rounding (see kMallocRoundingBytes).

#include <GLES/gl.h>
#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/autoplay/AutoPlayer.h"
#include "tests/autoplay/AutoplayOptions.h"
#include "tests/support/Rig.h"

namespace {

// The library's texture names, handed out and taken back here at the GL boundary. Without a drawing
// context GL's own functions write no names, so these stand in for them: every name is new, and a
// name deleted twice or never made does not count.
constexpr std::size_t kMostNames = std::size_t{1} << 22;
std::vector<bool>& LiveNames() {
    static std::vector<bool> names(kMostNames, false);
    return names;
}
GLuint nextName = 1;
std::int64_t liveTextures = 0;

/// The bytes of the C library's heap in blocks handed out and not yet freed, and those held in its
/// per-thread cache unless that is off.
std::int64_t HeapInUse() { return static_cast<std::int64_t>(mallinfo2().uordblks); }

/// Whether malloc was started with its per-thread cache off: it reads the setting at start only.
bool MallocCacheOff() {
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    return tunables != nullptr &&
           std::string_view(tunables).find("glibc.malloc.tcache_count=0") != std::string_view::npos;
}

std::int64_t OpenDescriptors() {
    std::int64_t count = 0;
    std::error_code error;
    for (auto it = std::filesystem::directory_iterator("/proc/self/fd", error);
         !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        ++count;
    }
    return count;
}

struct Footprint {
    std::int64_t heapBytes = 0;
    std::int64_t textures = 0;
    std::int64_t localReferences = 0;
    std::int64_t globalReferences = 0;
    std::int64_t javaObjects = 0;
    std::int64_t saveHandles = 0;
    std::int64_t descriptors = 0;
};

std::ostream& operator<<(std::ostream& out, const Footprint& f) {
    return out << "heap " << f.heapBytes << " B, textures " << f.textures << ", JNI locals "
               << f.localReferences << ", globals " << f.globalReferences << ", objects " << f.javaObjects
               << ", save handles " << f.saveHandles << ", descriptors " << f.descriptors;
}

Footprint Take(Rig& rig) {
    Footprint footprint;
    // Counted first, so that the directory listing's own blocks are gone when the heap is read.
    footprint.descriptors = OpenDescriptors();
    footprint.textures = liveTextures;
    footprint.localReferences = rig.jni().LocalReferences();
    footprint.globalReferences = rig.jni().GlobalReferences();
    footprint.javaObjects = rig.jni().LiveObjects();
    footprint.saveHandles = rig.host().saves().OpenHandles();
    footprint.heapBytes = HeapInUse();
    return footprint;
}

}  // namespace

extern "C" GL_API void GL_APIENTRY glGenTextures(GLsizei n, GLuint* textures) {
    for (GLsizei i = 0; i < n; ++i) {
        const GLuint name = nextName < kMostNames ? nextName++ : 0;
        if (name != 0) {
            LiveNames()[name] = true;
            ++liveTextures;
        }
        textures[i] = name;
    }
}

extern "C" GL_API void GL_APIENTRY glDeleteTextures(GLsizei n, const GLuint* textures) {
    for (GLsizei i = 0; i < n; ++i) {
        const GLuint name = textures[i];
        if (name == 0 || name >= kMostNames || !LiveNames()[name]) continue;
        LiveNames()[name] = false;
        --liveTextures;
    }
}

TEST(TwentyMatches, EndWithTheResourcesTheFirstEnded) {
    ASSERT_TRUE(MallocCacheOff()) << "run with GLIBC_TUNABLES=glibc.malloc.tcache_count=0, as ctest does";
    constexpr std::int32_t kMatches = 20;
    // A folder of this process's own: two builds' suites run at once must not share one.
    const std::filesystem::path saves =
        std::filesystem::path(::testing::TempDir()) / ("twenty_matches_saves-" + std::to_string(::getpid()));
    std::filesystem::remove_all(saves);
    AutoplayOptions options;
    options.mode = PlayMode::kQuick;
    options.seed = 3;
    options.matches = kMatches;
    options.overs = 1;
    options.draw = false;
    options.saves = saves.string();
    LiveNames();
    AutoPlayer player(options);
    Footprint first;
    Footprint last;
    player.OnMatchEnded([&](Rig& rig, std::int32_t played) {
        if (played == 1) first = Take(rig);
        if (played == kMatches) last = Take(rig);
    });
    ASSERT_EQ(player.Run(), 0) << "seed " << options.seed;
    std::cout << "after the first match:     " << first << "\nafter the twentieth match: " << last << "\n";
    EXPECT_GT(first.textures, 0) << "the counting of texture names is not in use";
    // A block cut from a larger free one keeps the rest when that would be too small to stand alone,
    // so the same blocks weigh a few times 16 bytes more or less as they land elsewhere; and a
    // string keeps the room of the longest text it has held. A match that kept more than 54 bytes
    // of its own would take the nineteen after the first past the bound.
    constexpr std::int64_t kMallocRoundingBytes = 1024;
    EXPECT_GE(last.heapBytes, first.heapBytes - kMallocRoundingBytes);
    EXPECT_LE(last.heapBytes, first.heapBytes + kMallocRoundingBytes);
    EXPECT_EQ(last.textures, first.textures);
    EXPECT_EQ(last.localReferences, first.localReferences);
    EXPECT_EQ(last.globalReferences, first.globalReferences);
    EXPECT_EQ(last.javaObjects, first.javaObjects);
    EXPECT_EQ(last.saveHandles, first.saveHandles);
    EXPECT_EQ(last.descriptors, first.descriptors);
    std::filesystem::remove_all(saves);
}
