/*
 * Drives PCFileManager against an in-memory host and judges it by the values it returns, by the
 * upcalls logged in calls and by the bytes left in files. The host installs itself while it
 * exists, so a test that needs one declares it before the manager; the manager is then destroyed
 * first and its closing upcalls still find a host. Tests clear calls once the setup is done, where
 * only the later upcalls matter. The number parser LeadingDecimal is checked on its own, without a
 * host.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <string_view>
#include <vector>

#include "commonSrc/core/PCFileManager.h"
#include "tests/core/MemoryFileHost.h"

namespace {

TEST(FileManager, OpensTheBareNameWithTheHostModeOfEachMode) {
    struct Case {
        std::string name;
        std::int16_t mode;
        std::string hostCall;
    };
    // The name starts after the last slash of either kind, so a path ending in a slash gives an
    // empty name, which still goes to the host. Reading maps to host mode 1, updating to 4, and
    // creating, writing and read-write to 2.
    const std::vector<Case> cases{
        {"res\\text\\sound.txt", kOpenRead, "fopen sound.txt 1"},
        {"res/text/sound.txt", kOpenRead, "fopen sound.txt 1"},
        {"sound.txt", kOpenRead, "fopen sound.txt 1"},
        {"res\\text/", kOpenCreate, "fopen  2"},
        {"a/b\\c.txt", kOpenReadWrite, "fopen c.txt 2"},
        {"c.txt", kOpenCreate, "fopen c.txt 2"},
        {"c.txt", kOpenUpdate, "fopen c.txt 4"},
        {"c.txt", kOpenWrite, "fopen c.txt 2"},
    };
    for (const Case& c : cases) {
        MemoryFileHost host;
        // Host mode 1 refuses a name that is not in files, so the reading cases need this entry.
        host.files["sound.txt"] = "x";
        PCFileManager files;
        EXPECT_NE(files.Open(c.name, c.mode), kNoFile) << c.name;
        ASSERT_EQ(host.calls.size(), 1U) << c.name;
        EXPECT_EQ(host.calls[0], c.hostCall) << c.name;
    }
}

TEST(FileManager, HandsTheHostExactlyTheNameViewed) {
    MemoryFileHost host;
    PCFileManager files;
    // A view into a longer text: the host must see the name end where the view does.
    const std::string text = "res\\text\\sound.txtsoundon";
    // The view holds 4 + 5 + 9 = 18 characters and has no terminator of its own; passing its data
    // pointer straight on would open sound.txtsoundon.
    EXPECT_NE(files.Open(std::string_view(text).substr(0, 18), kOpenCreate), kNoFile);
    // Past the stack buffer's length the name still reaches the host whole.
    const std::string longName = std::string(PCFileManager::kShortNameLength + 1, 'x') + ".txt";
    EXPECT_NE(files.Open("res\\" + longName, kOpenCreate), kNoFile);
    // Exactly kShortNameLength characters, the boundary at which a missing byte for the terminator
    // would show.
    const std::string longestOnStack = std::string(PCFileManager::kShortNameLength, 'y');
    EXPECT_NE(files.Open(longestOnStack, kOpenCreate), kNoFile);
    const std::vector<std::string> expected{"fopen sound.txt 2", "fopen " + longName + " 2",
                                            "fopen " + longestOnStack + " 2"};
    EXPECT_EQ(host.calls, expected);
}

TEST(FileManager, UnknownModesAndAbsentFilesGiveNoFile) {
    MemoryFileHost host;
    PCFileManager files;
    // An unknown mode is refused before the host is asked, so calls stays empty. An absent file is
    // refused by the host instead, and that failure must not leave a handle behind.
    EXPECT_EQ(files.Open("sound.txt", 7), kNoFile);
    EXPECT_EQ(files.Open("sound.txt", -1), kNoFile);
    EXPECT_TRUE(host.calls.empty());
    EXPECT_EQ(files.Open("absent.txt", kOpenRead), kNoFile);
    EXPECT_TRUE(files.openHandles().empty());
}

TEST(FileManager, WithoutAHostEveryOpenFails) {
    PCFileManager files;
    // Creating does not depend on the file being there, so this failure can come only from the
    // missing host.
    EXPECT_EQ(files.Open("sound.txt", kOpenCreate), kNoFile);
    EXPECT_EQ(files.ReadString(1), "");
}

TEST(FileManager, ReadsTokensIntegersAndTheEndMarker) {
    MemoryFileHost host;
    host.files["sound.txt"] = "soundon 1\r\n@";
    PCFileManager files;
    const FileHandle file = files.Open("res\\text\\sound.txt", kOpenRead);
    // The blank ends the first token and the pair \r\n ends the number as one separator, so the
    // next token is the @ itself. Reading at the end of the file gives an empty string.
    EXPECT_EQ(files.ReadString(file), "soundon");
    EXPECT_EQ(files.ReadInt(file), 1);
    EXPECT_EQ(files.ReadString(file), "@");
    EXPECT_EQ(files.ReadString(file), "");
}

TEST(FileManager, GivesBackTheByteAfterALoneCarriageReturn) {
    MemoryFileHost host;
    host.files["t.txt"] = "abc\rdef";
    PCFileManager files;
    const FileHandle file = files.Open("t.txt", kOpenRead);
    // After \r the manager has to read one more byte to see whether \n follows. Here it finds d,
    // so it steps back by one; without that step the second token would be ef.
    EXPECT_EQ(files.ReadString(file), "abc");
    EXPECT_EQ(files.ReadString(file), "def");
    // The step back goes to the host as "from the current position".
    EXPECT_NE(std::find(host.calls.begin(), host.calls.end(), "fseek 1 -1 1"), host.calls.end());
}

TEST(FileManager, CutsLongTokensAt255AndDropsTheNextByte) {
    MemoryFileHost host;
    std::string letters;
    for (int i = 0; i < 300; ++i) {
        letters.push_back(static_cast<char>('a' + i % 26));
    }
    host.files["long.txt"] = letters;
    PCFileManager files;
    const FileHandle file = files.Open("long.txt", kOpenRead);
    // Bytes 0 to 254 form the first token, byte 255 is read and lost, and the second token takes
    // the remaining 300 - 256 = 44 letters. Neighbouring letters differ, so a shift by one would
    // be noticed.
    EXPECT_EQ(files.ReadString(file), letters.substr(0, 255));
    EXPECT_EQ(files.ReadString(file), letters.substr(256));
}

TEST(FileManager, BlanksInARowGiveAnEmptyTokenAndLinesKeepBlanks) {
    MemoryFileHost host;
    host.files["t.txt"] = "a  b\tc\nrow one two\r\nlast";
    PCFileManager files;
    const FileHandle file = files.Open("t.txt", kOpenRead);
    // Each blank, tab or line end closes one token, so the second of the two blanks closes an
    // empty one. ReadLine stops only at the line end or the end of the file, and ReadChar gives 0
    // once nothing is left.
    EXPECT_EQ(files.ReadString(file), "a");
    EXPECT_EQ(files.ReadString(file), "");
    EXPECT_EQ(files.ReadString(file), "b");
    EXPECT_EQ(files.ReadString(file), "c");
    EXPECT_EQ(files.ReadLine(file), "row one two");
    EXPECT_EQ(files.ReadChar(file), 'l');
    EXPECT_EQ(files.ReadLine(file), "ast");
    EXPECT_EQ(files.ReadChar(file), 0);
}

TEST(FileManager, LeadingDecimalFollowsTheDigitsAndClamps) {
    struct Case {
        std::string token;
        int value;
    };
    // 2147483648 is one above INT_MAX and clamps, while -2147483648 just fits. The twenty-digit
    // texts exceed even 64 bits, so clamping only after a 64-bit sum would not be enough.
    const std::vector<Case> cases{
        {"1", 1},
        {"-42", -42},
        {"+7", 7},
        {"12abc", 12},
        {"abc", 0},
        {"", 0},
        {"-", 0},
        {" 5", 5},
        {"2147483647", INT_MAX},
        {"2147483648", INT_MAX},
        {"-2147483648", INT_MIN},
        {"-99999999999999999999", INT_MIN},
        {"99999999999999999999", INT_MAX},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LeadingDecimal(c.token), c.value) << '"' << c.token << '"';
    }
}

TEST(FileManager, WritesAndSeeksWithTheOriginsSwapped) {
    MemoryFileHost host;
    PCFileManager files;
    const FileHandle file = files.Open("save.txt", kOpenCreate);
    EXPECT_EQ(files.Write(file, std::span<const char>(std::string_view("hello world"))), 11);
    host.calls.clear();
    // Origin 0 means the current position here and 1 the start, the reverse of the host's whence.
    // From position 11 the seeks lead to 14, then 4, then 11 - 1 = 10. Origin 3 is refused without
    // an upcall.
    files.Seek(file, 0, 3);
    files.Seek(file, 1, 4);
    files.Seek(file, 2, -1);
    EXPECT_EQ(files.Seek(file, 3, 0), -1);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"fseek 1 3 1", "fseek 1 4 0", "fseek 1 -1 2"}));
    // Positioned one byte before the end by the last seek.
    EXPECT_EQ(files.Write(file, std::span<const char>(std::string_view("D"))), 1);
    EXPECT_EQ(host.files["save.txt"], "hello worlD");
}

TEST(FileManager, OperationsOnNoFileDoNothing) {
    MemoryFileHost host;
    PCFileManager files;
    // Filled with x so that a read which touched the buffer would show in the last check.
    std::vector<char> buffer(4, 'x');
    files.Read(kNoFile, std::span<char>(buffer));
    EXPECT_EQ(files.Write(kNoFile, std::span<const char>(buffer)), -1);
    EXPECT_EQ(files.Seek(kNoFile, 0, 0), -1);
    EXPECT_EQ(files.ReadString(kNoFile), "");
    EXPECT_EQ(files.ReadInt(kNoFile), 0);
    files.Close(kNoFile);
    EXPECT_TRUE(host.calls.empty());
    EXPECT_EQ(buffer, std::vector<char>(4, 'x'));
}

TEST(FileManager, ClosesOnceAndClosesWhatIsLeftWhenDestroyed) {
    MemoryFileHost host;
    {
        PCFileManager files;
        const FileHandle first = files.Open("a.txt", kOpenCreate);
        const FileHandle second = files.Open("b.txt", kOpenCreate);
        const FileHandle third = files.Open("c.txt", kOpenCreate);
        files.Close(second);
        files.Close(second);
        EXPECT_EQ(files.openHandles(), (std::vector<FileHandle>{first, third}));
        // Drops the opens and the explicit closing, so what remains afterwards comes from the
        // destructor at the end of this block: handles 1 and 3, in the order they were opened.
        host.calls.clear();
    }
    EXPECT_EQ(host.calls, (std::vector<std::string>{"fclose 1", "fclose 3"}));
}

TEST(FileManager, RoundTripsRawIntegersAndFloatsLeastSignificantFirst) {
    MemoryFileHost host;
    PCFileManager files;
    const FileHandle out = files.Open("raw.bin", kOpenCreate);
    files.WriteInt(out, 0x01020304);
    files.WriteFloat(out, 1.5F);
    // The value 0x01020304 must lie in the file as 04 03 02 01, whatever the byte order of the
    // machine.
    EXPECT_EQ(host.files["raw.bin"].substr(0, 4), std::string("\x04\x03\x02\x01", 4));
    const FileHandle in = files.Open("raw.bin", kOpenRead);
    std::vector<char> first(4);
    // Takes the four bytes of the integer, so that the float is read from offset 4. The second
    // ReadFloat finds nothing left and gives 0.
    files.Read(in, std::span<char>(first));
    EXPECT_EQ(files.ReadFloat(in), 1.5F);
    EXPECT_EQ(files.ReadFloat(in), 0.0F);
}

}  // namespace
