/*
 * Tests the table of id and text pairs, first by parsing files held in memory, then by loading
 * them through a resource manager from an archive in memory. Parsing adds to what the table
 * already holds, and a file that fails must add nothing. Lookup goes by numeric id and answers
 * null when there is no match. The archive tests also follow whether the resource's cached bytes
 * are kept or freed, which is separate from the life of the parsed texts.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "commonSrc/core/Engine.h"
#include "commonSrc/extras/StringManager.h"
#include "commonSrc/resource/ResourceManager.h"
#include "tests/render/MemoryArchiveHost.h"

namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

constexpr std::string_view kComment = "/* string table */\n";

// Ids are compared as numbers, so the line "0042" is found as 42. Only the line feed ends a line,
// which is why a carriage return stays in the text.
TEST(StringTable, ParsesIdAndTextLinePairsAfterTheComment) {
    StringManager strings(nullptr);
    const std::string file = std::string(kComment) + "7\nSeven\n0042\nForty-two\n12\nwith CR\r\n";
    ASSERT_EQ(strings.ParseStringFile(Bytes(file)), 1);
    EXPECT_EQ(strings.EntryCount(), 3);
    EXPECT_STREQ(strings.GetString(7), "Seven");
    EXPECT_STREQ(strings.GetString(42), "Forty-two");
    EXPECT_STREQ(strings.GetString(12), "with CR\r");
    EXPECT_EQ(strings.GetString(8), nullptr);
}

TEST(StringTable, TheCommentEndsAtTheFirstCloseFromTheSecondByteAndSkipsItsLine) {
    StringManager strings(nullptr);
    // "/*/" closes at once: the '*' at byte 1 is followed by '/'. The rest of that line goes too.
    ASSERT_EQ(strings.ParseStringFile(Bytes("/*/ rest of line */\n3\nThree\n")), 1);
    EXPECT_EQ(strings.EntryCount(), 1);
    EXPECT_STREQ(strings.GetString(3), "Three");
}

TEST(StringTable, EdgeCasesOfTheFileLayout) {
    struct Case {
        const char* name;
        std::string file;
        int entries;
    };
    // A file without entries is valid, even when it ends right after the comment. An empty text
    // line still makes an entry. 1023 characters is the longest line accepted; the test of damaged
    // files refuses 1024.
    const std::vector<Case> cases{
        {"only the comment line", std::string(kComment), 0},
        {"comment without its line feed", "/* table */", 0},
        {"an empty text line", std::string(kComment) + "5\n\n", 1},
        {"a line of the longest length", std::string(kComment) + "1\n" + std::string(1023, 'x') + "\n", 1},
    };
    for (const Case& c : cases) {
        StringManager strings(nullptr);
        EXPECT_EQ(strings.ParseStringFile(Bytes(c.file)), 1) << c.name;
        EXPECT_EQ(strings.EntryCount(), c.entries) << c.name;
    }
}

// Each table first receives one good entry, which must survive the failure. Several files hold the
// valid pair 1 / "One" before the damage, so a parser that stored entries as it went would be
// caught by the count and by the lookup of id 1.
TEST(StringTable, DamagedFilesFailAndAddNothing) {
    struct Case {
        const char* name;
        std::string file;
    };
    std::string tooMany(kComment);
    // The bound is inclusive, giving 501 entries, one more than fits.
    for (int i = 0; i <= 500; ++i) {
        tooMany += std::to_string(i) + "\ntext\n";
    }
    const std::vector<Case> cases{
        {"no comment end", "/* never closed\n1\nOne\n"},
        {"empty file", ""},
        {"id line without text line", std::string(kComment) + "1\nOne\n2\n"},
        {"last line without its line feed", std::string(kComment) + "1\nOne"},
        {"id line cut short", std::string(kComment) + "1\nOne\n2"},
        {"text line too long", std::string(kComment) + "1\n" + std::string(1024, 'x') + "\n"},
        {"more entries than the table holds", tooMany},
        {"garbage", std::string("\xff\xfe*", 3) + std::string(300, '\x01')},
    };
    for (const Case& c : cases) {
        StringManager strings(nullptr);
        ASSERT_EQ(strings.ParseStringFile(Bytes(std::string(kComment) + "9\nKept\n")), 1);
        EXPECT_EQ(strings.ParseStringFile(Bytes(c.file)), 0) << c.name;
        EXPECT_EQ(strings.EntryCount(), 1) << c.name;
        EXPECT_STREQ(strings.GetString(9), "Kept") << c.name;
        EXPECT_EQ(strings.GetString(1), nullptr) << c.name;
    }
}

// A repeated id is stored again, not replaced or refused: all four entries count, but lookup
// returns the earliest, also across two loads.
TEST(StringTable, LoadsAppendAndTheFirstOfTwoEqualIdsWins) {
    StringManager strings(nullptr);
    ASSERT_EQ(strings.ParseStringFile(Bytes(std::string(kComment) + "4\nfirst\n4\nsecond\n")), 1);
    ASSERT_EQ(strings.ParseStringFile(Bytes(std::string(kComment) + "4\nthird\n5\nfifth\n")), 1);
    EXPECT_EQ(strings.EntryCount(), 4);
    EXPECT_STREQ(strings.GetString(4), "first");
    EXPECT_STREQ(strings.GetString(5), "fifth");
}

TEST(StringTable, TheTableHoldsFiveHundredEntries) {
    std::string file(kComment);
    for (int i = 0; i < 500; ++i) {
        file += std::to_string(1000 + i) + "\nt" + std::to_string(i) + "\n";
    }
    StringManager strings(nullptr);
    ASSERT_EQ(strings.ParseStringFile(Bytes(file)), 1);
    // The ids run from 1000 to 1499, so this reads the very last slot.
    EXPECT_STREQ(strings.GetString(1499), "t499");
    // One more would not fit.
    EXPECT_EQ(strings.ParseStringFile(Bytes(std::string(kComment) + "1\none\n")), 0);
    EXPECT_EQ(strings.EntryCount(), 500);
}

TEST(StringTable, AnEmptyTableAnswersNullEvenForIdZero) {
    StringManager strings(nullptr);
    // Id 0 must not match an unused slot; it is a real id, as a line without leading digits yields
    // it.
    EXPECT_EQ(strings.GetString(0), nullptr);
}

// Reading stops at the first character that is not a digit, and a sign counts as such a character:
// "17abc" is 17, while "-5" and "+5" are both 0.
TEST(StringTable, IdsAreTheLeadingDigitsWithoutSign) {
    struct Case {
        const char* text;
        std::uint32_t value;
    };
    const std::vector<Case> cases{
        {"0042", 42},
        {"17abc", 17},
        {"x12", 0},
        {"-5", 0},
        {"+5", 0},
        {"", 0},
        {"4294967295", 4294967295u},
        // Beyond 32 bits the value wraps: 4294967296 is 2^32.
        {"4294967296", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringManager::myAtoi(c.text), c.value) << c.text;
    }
    EXPECT_EQ(StringManager::myAtoi(nullptr), 0u);

    // An id line without digits is no error: its text is filed under id 0.
    StringManager strings(nullptr);
    ASSERT_EQ(strings.ParseStringFile(Bytes(std::string(kComment) + "abc\nletters\n")), 1);
    EXPECT_STREQ(strings.GetString(0), "letters");
}

// Gives the tests an engine whose resource manager reads one archive with two entries, a valid
// table (id 30) and one whose comment never closes (id 31).
class StringTableArchive : public ::testing::Test {
protected:
    StringTableArchive() {
        host.AddArchive("strings.dat", BuildStoredArchive({{30, "menu.txt", Bytes("/* menu */\n1\nPlay\n")},
                                                           {31, "broken.txt", Bytes("/* never closed")}}));
        engine.resourceManager = &resources;
        resources.AddDatFile("strings.dat");
        resources.SetDatFile("strings.dat");
    }
    // The manager is declared after the engine and so destroyed before it; clearing the pointer
    // first keeps the engine from holding a dead manager.
    ~StringTableArchive() override { engine.resourceManager = nullptr; }

    /// Whether the resource manager still holds the entry's bytes.
    bool Cached(std::uint32_t id) {
        // Looks in archive 0, the only one added. An id that is not there counts as not cached.
        for (const ResourceEntry& entry : resources.Entries(0)) {
            if (entry.id == id) {
                return entry.loaded;
            }
        }
        return false;
    }

    // The order matters: the manager is built from the engine's address, so the engine must come
    // first.
    MemoryArchiveHost host;
    Engine engine;
    ResourceManager resources{&engine};
};

TEST_F(StringTableArchive, LoadsByNameAndFreesTheCachedBytes) {
    StringManager strings(&engine);
    ASSERT_EQ(strings.LoadStringFile("menu.txt"), 1);
    EXPECT_EQ(strings.LoadedResourceId(), 30);
    // The comment line takes 11 bytes, "1" and its line feed 2, "Play" and its line feed 5: 18 in
    // all.
    EXPECT_EQ(strings.ResourceSize(), 18u);
    EXPECT_STREQ(strings.GetString(1), "Play");
    EXPECT_TRUE(Cached(30));

    EXPECT_EQ(strings.FreeStringFile(), 1);
    EXPECT_FALSE(Cached(30));
    EXPECT_EQ(strings.LoadedResourceId(), StringManager::kNoResource);
    // The text outlives the freed bytes, so the table must not point into the resource.
    EXPECT_STREQ(strings.GetString(1), "Play");
}

// Only loading by name records the resource. After loading by id, FreeStringFile() still reports
// success but leaves the bytes cached.
TEST_F(StringTableArchive, LoadingByIdRemembersNothingToFree) {
    StringManager strings(&engine);
    ASSERT_EQ(strings.LoadStringFile(30), 1);
    EXPECT_EQ(strings.LoadedResourceId(), StringManager::kNoResource);
    EXPECT_EQ(strings.FreeStringFile(), 1);
    EXPECT_TRUE(Cached(30));
}

TEST_F(StringTableArchive, MissingOrDamagedResourcesFail) {
    StringManager strings(&engine);
    EXPECT_EQ(strings.LoadStringFile("absent.txt"), 0);
    EXPECT_EQ(strings.LoadedResourceId(), StringManager::kNoResource);
    EXPECT_EQ(strings.LoadStringFile(99), 0);
    EXPECT_EQ(strings.LoadStringFile("broken.txt"), 0);
    // The cast picks the overload that takes a name over the one that takes an id.
    EXPECT_EQ(strings.LoadStringFile(static_cast<const char*>(nullptr)), 0);
    EXPECT_EQ(strings.EntryCount(), 0);

    StringManager withoutEngine(nullptr);
    EXPECT_EQ(withoutEngine.LoadStringFile("menu.txt"), 0);
    // With nothing loaded, freeing succeeds even without an engine.
    EXPECT_EQ(withoutEngine.FreeStringFile(), 1);
}

}  // namespace
