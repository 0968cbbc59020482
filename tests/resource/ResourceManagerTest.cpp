/*
 * Drives ResourceManager against archives held in memory: registering them, choosing the current
 * one, finding entries by name or id, caching, and coping with damaged tables. The manager keeps
 * its own current archive, while the host has a separate selection that loads and SetDatFile move.
 * Many checks therefore compare what the manager answers with what the host's log and counters
 * recorded. The fixture serves the ordinary cases, and the ResourceArchive tests build their own
 * hosts for unusual bytes and limits.
 */
#include "commonSrc/resource/ResourceManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/formats/ArchiveWriter.h"
#include "tests/resource/MemoryArchiveHost.h"

namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// Uses EXPECT because the fatal ASSERT macros work only in functions returning void. A failed
// build is reported and the test carries on with whatever bytes there are.
std::vector<std::uint8_t> Archive(std::vector<ArchiveEntry> entries) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    EXPECT_TRUE(BuildArchive(entries, bytes, error)) << error;
    return bytes;
}

// The archives that the game registers, with a few entries each.
class GameArchives : public ::testing::Test {
protected:
    GameArchives() {
        host.AddArchive("extradata.dat", Archive({{1, "shared.txt", Bytes("extra"), EntryPacking::kStored}}));
        host.AddArchive("cricket.dat",
                        Archive({{1, "shared.txt", Bytes("cricket"), EntryPacking::kStored},
                                 {2, "menu.fnt", Bytes(std::string(3000, 'm')), EntryPacking::kAuto},
                                 {3, "empty.bin", {}, EntryPacking::kStored}}));
        host.AddArchive("stadium.dat",
                        Archive({{1, "pitch.m3d", Bytes("pitch model"), EntryPacking::kPackedOrder0},
                                 {7, "stands.m3d", Bytes("stands"), EntryPacking::kStored}}));
        host.AddArchive("effects_vfx.dat",
                        Archive({{9, "spark.txt", Bytes("spark"), EntryPacking::kStored}}));
        host.AddArchive("multitexture.dat", Archive({}));
        for (const char* name : {"extradata.dat", "res/cricket.dat", "res/stadium.dat", "res/effects_vfx.dat",
                                 "res/multitexture.dat", ""}) {
            // The order of these calls fixes the indices the tests rely on: extradata 0, cricket
            // 1, stadium 2, effects_vfx 3, multitexture 4 and the empty name 5. The host knows the
            // archives by bare name, so the "res/" part has to be dropped for them to be found.
            manager.AddDatFile(name);
        }
        manager.SetDatFile("res/cricket.dat");
    }

    template <typename Key>
    std::string Load(Key key) {
        std::uint32_t size = 0;
        const std::uint8_t* data = manager.LoadResData(key, &size);
        // The marker keeps an absent entry apart from an empty one, which gives an empty string.
        return data == nullptr ? "<null>" : std::string(data, data + size);
    }

    MemoryArchiveHost host;
    // Declared between host and manager on purpose: the host exists before it is installed, and
    // the manager is destroyed while the host is still in place.
    ScopedHost installed{&host};
    ResourceManager manager{nullptr};
};

TEST_F(GameArchives, RegistersEveryArchiveEvenOneTheHostLacks) {
    EXPECT_EQ(manager.ArchiveCount(), 6);
    EXPECT_EQ(manager.CurrentArchive(), 1);
    // The sixth slot (empty name) and the empty archive answer every lookup as absent.
    EXPECT_EQ(manager.GetResSize("nothing"), 0U);
    EXPECT_EQ(manager.LoadResData("nothing"), nullptr);
    EXPECT_EQ(manager.GetResId("nothing"), -1);
    EXPECT_EQ(manager.GetResName(12345), nullptr);
    // The answer is false even though cricket.dat is registered and its entries can be loaded.
    EXPECT_FALSE(manager.IsDatLoaded("cricket.dat"));
}

TEST_F(GameArchives, LoadByNameTakesTheFirstRegisteredAndSelectsItsArchive) {
    // The current archive is cricket.dat, which has a shared.txt too, yet the copy from archive 0
    // wins: loading by name ignores the current archive.
    EXPECT_EQ(Load("shared.txt"), "extra");
    EXPECT_EQ(host.selectLog.back(), "extradata.dat");
    EXPECT_EQ(Load("pitch.m3d"), "pitch model");
    EXPECT_EQ(host.selectLog.back(), "stadium.dat");
    // Names compare exactly.
    EXPECT_EQ(manager.LoadResData("Pitch.m3d"), nullptr);
}

TEST_F(GameArchives, LoadByIdSearchesTheCurrentArchiveAndSelectsIt) {
    manager.SetDatFile("stadium.dat");
    // The host's selection has moved on since; the load must still read the stadium archive.
    manager.LoadResData("spark.txt");
    ASSERT_EQ(host.selectLog.back(), "effects_vfx.dat");
    // The name load above moved the host to effects_vfx.dat but left the manager's current archive
    // at stadium.dat. Without a fresh selection, the bytes of entry 7 would be read from the wrong
    // archive.
    EXPECT_EQ(Load(7), "stands");
    EXPECT_EQ(host.selectLog.back(), "stadium.dat");
    EXPECT_EQ(manager.LoadResData(9), nullptr);  // only in another archive
}

TEST_F(GameArchives, SetDatFileMatchesBareNamesAndAlwaysTellsTheHost) {
    manager.SetDatFile("res/stadium.dat");
    EXPECT_EQ(manager.CurrentArchive(), 2);
    manager.SetDatFile("cricket.dat");
    manager.SetDatFile("stadium.dat");
    EXPECT_EQ(manager.CurrentArchive(), 2);
    manager.SetDatFile("res\\effects_vfx.dat");
    EXPECT_EQ(manager.CurrentArchive(), 3);
    // An unknown name keeps the current archive at 3, but the host still gets the request,
    // stripped of its directory.
    manager.SetDatFile("res/nowhere.dat");
    EXPECT_EQ(manager.CurrentArchive(), 3);
    EXPECT_EQ(host.selectLog.back(), "nowhere.dat");
}

TEST_F(GameArchives, IdAndNameLookupsStartAtTheCurrentArchiveAndWrap) {
    // "shared.txt" has id 1 in archives 0 and 1, "pitch.m3d" id 1 in archive 2.
    manager.SetDatFile("stadium.dat");
    EXPECT_EQ(std::string(manager.GetResName(1)), "pitch.m3d");
    // From archive 2 the search passes 3, 4 and 5 without a match and wraps to archive 0.
    EXPECT_EQ(manager.GetResId("shared.txt"), 1);
    manager.SetDatFile("effects_vfx.dat");
    EXPECT_EQ(std::string(manager.GetResName(1)), "shared.txt");  // 3, 4, 5, then 0
    EXPECT_EQ(manager.GetResId("stands.m3d"), 7);
    // Sizes always search in registration order.
    EXPECT_EQ(manager.GetResSize(1), 5U);
    EXPECT_EQ(manager.GetResSize("menu.fnt"), 3000U);
}

TEST_F(GameArchives, LoadedEntriesStayCachedUntilFreed) {
    std::uint32_t size = 0;
    const std::uint8_t* first = manager.LoadResData("menu.fnt", &size);  // packed
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(size, 3000U);
    EXPECT_EQ(std::string(first, first + size), std::string(3000, 'm'));
    const int readsAfterFirst = host.reads;
    const int selectsAfterFirst = host.selects;
    // The same pointer comes back and no bytes are read, so the block belongs to the manager and
    // callers share it.
    EXPECT_EQ(manager.LoadResData("menu.fnt", nullptr), first);
    EXPECT_EQ(host.reads, readsAfterFirst);
    EXPECT_EQ(host.selects, selectsAfterFirst + 1);  // selected again all the same

    // Freeing ends the life of the block, so the old pointer must not be used again. A rise in
    // host reads proves the reload, since a new block could happen to get the same address.
    manager.FreeResData("menu.fnt");
    EXPECT_NE(manager.LoadResData("menu.fnt"), nullptr);
    EXPECT_GT(host.reads, readsAfterFirst);

    // An id is looked up for loading in the current archive alone, so cricket.dat, where id 2 is
    // menu.fnt, is selected first.
    manager.SetDatFile("cricket.dat");
    manager.FreeResData(2);
    const int readsBefore = host.reads;
    EXPECT_NE(manager.LoadResData(2), nullptr);
    EXPECT_GT(host.reads, readsBefore);
}

TEST_F(GameArchives, AnEmptyEntryLoadsAsData) {
    std::uint32_t size = 77;
    // Null means that an entry is absent or failed to load, so an entry of zero bytes needs a
    // valid pointer. The 77 must become 0.
    EXPECT_NE(manager.LoadResData("empty.bin", &size), nullptr);
    EXPECT_EQ(size, 0U);
}

TEST_F(GameArchives, AbsentEntriesLeaveTheSizeAlone) {
    std::uint32_t size = 77;
    EXPECT_EQ(manager.LoadResData("absent.png", &size), nullptr);
    EXPECT_EQ(manager.LoadResData(4242, &size), nullptr);
    // The size is not written on a miss, so a caller has to test the pointer before using it.
    EXPECT_EQ(size, 77U);
}

TEST(ResourceArchive, ReadsTheTableAsLaidOut) {
    // One stored entry, written out by hand: version, count, descriptor, then the entry header.
    const std::vector<std::uint8_t> archive = {
        3,    0,    0,   0,  1,  0,    0,    0,                                 // version 3, one entry
        0x2A, 0,    0,   0,  0,  0xEE, 4,    0,    0, 0, 2, 0, 0, 0, 'h', 'i',  // id 42, stored, size 4, "hi"
        28,   0,    0,   0,                                                     // its header is at byte 28
        0xAB, 0xCD, 99,  99, 99, 99,   0x05, 0x00,  // skipped, packed size (unused), value
        'b',  'a',  'l', 'l'};
    MemoryArchiveHost host;
    host.AddArchive("hand.dat", archive);
    ScopedHost installed(&host);
    ResourceManager manager(nullptr);
    manager.AddDatFile("hand.dat");
    std::uint32_t size = 0;
    const std::uint8_t* data = manager.LoadResData(42, &size);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(std::string(data, data + size), "ball");
    EXPECT_EQ(manager.GetResId("hi"), 42);
}

TEST(ResourceArchive, AShortReadIsNotCached) {
    std::vector<std::uint8_t> archive =
        Archive({{1, "long.bin", std::vector<std::uint8_t>(500, 3), EntryPacking::kStored},
                 {2, "packed.bin", std::vector<std::uint8_t>(500, 4), EntryPacking::kPackedOrder1}});
    MemoryArchiveHost host;
    // Cut off inside the last entry's data.
    archive.resize(archive.size() - 5);
    host.AddArchive("cut.dat", archive);
    ScopedHost installed(&host);
    ResourceManager manager(nullptr);
    manager.AddDatFile("cut.dat");
    // The cut takes 5 bytes off the end, where packed.bin lies, so long.bin before it still loads
    // in full.
    EXPECT_NE(manager.LoadResData("long.bin"), nullptr);
    EXPECT_EQ(manager.LoadResData("packed.bin"), nullptr);
    // Asking again reads again rather than handing out a half-filled block.
    const int reads = host.reads;
    EXPECT_EQ(manager.LoadResData("packed.bin"), nullptr);
    EXPECT_GT(host.reads, reads);
}

TEST(ResourceArchive, ADamagedTableRegistersNoEntries) {
    std::vector<std::uint8_t> archive = Archive({{1, "a.bin", {1, 2, 3}, EntryPacking::kStored}});
    // An entry count far beyond the descriptors present.
    archive[4] = 0xFF;
    // With the byte before and the two after, the count reads 0x7FFFFFFF, lowest byte first: the
    // largest positive signed 32-bit number. The reader must stop when the descriptors run out.
    archive[5] = 0xFF;
    archive[6] = 0xFF;
    archive[7] = 0x7F;
    // The name length starts at 8 + 4 + 1 + 1 + 4 = 18. Four bytes of 0xFF make it -1 if read as
    // signed and 4294967295 if unsigned, and neither may be accepted.
    std::vector<std::uint8_t> longName = Archive({{1, "b.bin", {1}, EntryPacking::kStored}});
    // The first descriptor's name length (after its id, flag, spare byte and size).
    for (std::size_t i = 18; i < 22; ++i)
        longName[i] = 0xFF;
    MemoryArchiveHost host;
    host.AddArchive("count.dat", archive);
    host.AddArchive("name.dat", longName);
    ScopedHost installed(&host);
    ResourceManager manager(nullptr);
    // AddDatFile returns the number of archives registered so far. A damaged one still takes a
    // slot, so the indices of those after it do not shift.
    EXPECT_EQ(manager.AddDatFile("count.dat"), 1);
    EXPECT_EQ(manager.AddDatFile("name.dat"), 2);
    EXPECT_EQ(manager.GetResSize("a.bin"), 0U);
    EXPECT_EQ(manager.GetResSize("b.bin"), 0U);
}

TEST(ResourceArchive, APackedSizeTooSmallForItsEntryFailsTheLoad) {
    std::vector<std::uint8_t> archive =
        Archive({{1, "big.bin", std::vector<std::uint8_t>(100, 1), EntryPacking::kPackedOrder1}});
    // Claim an unpacked size of 2 GB: no packed stream of this length can hold it.
    const std::size_t sizeField = 8 + 6;
    archive[sizeField + 3] = 0x80;
    MemoryArchiveHost host;
    host.AddArchive("huge.dat", archive);
    ScopedHost installed(&host);
    ResourceManager manager(nullptr);
    manager.AddDatFile("huge.dat");
    EXPECT_EQ(manager.LoadResData("big.bin"), nullptr);
}

TEST(ResourceArchive, ATwentySixthArchiveIsNotRegistered) {
    MemoryArchiveHost host;
    ScopedHost installed(&host);
    ResourceManager manager(nullptr);
    // Archives the host does not have use up slots as well, and repeating a name takes a new slot
    // each time.
    for (std::size_t i = 0; i < ResourceManager::kMaxArchives; ++i)
        manager.AddDatFile("missing.dat");
    // The count that comes back is unchanged, which is how a caller can tell that the table was
    // full.
    EXPECT_EQ(manager.AddDatFile("one.too.many"), static_cast<int>(ResourceManager::kMaxArchives));
}

TEST(ResourceArchive, WithoutAHostNothingLoads) {
    ScopedHost none(nullptr);
    ResourceManager manager(nullptr);
    // Registration works without a host and returns 1, but the archive has no entries to find. The
    // closing SetDatFile call only has to return without a host to tell.
    EXPECT_EQ(manager.AddDatFile("cricket.dat"), 1);
    EXPECT_EQ(manager.LoadResData("anything"), nullptr);
    manager.SetDatFile("cricket.dat");
}

TEST(ResourceArchive, ReadingAFileDirectlyGivesAnEmptyBlock) {
    ResourceManager manager(nullptr);
    std::uint32_t size = 5;
    // The result is a non-null pointer with a size of 0, so the pointer alone does not tell a
    // caller whether anything was read.
    EXPECT_NE(manager.LoadResDataFromFile("anything", &size), nullptr);
    EXPECT_EQ(size, 0U);
}

}  // namespace
