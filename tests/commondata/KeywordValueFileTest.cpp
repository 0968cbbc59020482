// The keyword file form: one list of lines writes a file and reads it back, positionally.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/shell/KeywordValueFile.h"
#include "tests/commondata/FileRig.h"

namespace {

constexpr std::array<std::string_view, 2> kKinds{"OneDay", "Test"};

struct Record {
    std::int32_t total = 0;
    std::uint8_t wickets = 0;
    std::int16_t margin = 0;
    std::uint8_t declared = 0;
    bool userFielding = false;
    std::int32_t kind = -1;
};

std::vector<KeywordLine> RecordLines(Record& record) {
    return {
        {"inning1",
         {FieldValue::Constant(1), FieldValue::Number(record.total), FieldValue::Number(record.wickets)}},
        {"margin", {FieldValue::Number(record.margin)}},
        {"declared", {FieldValue::Flag(record.declared)}},
        {"isuserbowling", {FieldValue::Flag(record.userFielding)}},
        {"kind", {FieldValue::Word(record.kind, kKinds)}, LineForm::kNextLine},
    };
}

/// Reads `text` as a file with the lines of a record that starts as `start`.
Record ReadBack(const std::string& text, Record start = {}) {
    FileRig rig;
    rig.Put("record.txt", text);
    const FileHandle handle = rig.files->Open("res\\text\\record.txt", kOpenRead);
    EXPECT_NE(handle, kNoFile);
    KeywordReader reader(*rig.files, handle);
    reader.Read(RecordLines(start));
    rig.files->Close(handle);
    return start;
}

TEST(KeywordValueFile, OneListWritesEachLineAndReadsItBack) {
    Record record{187, 10, -12, 1, true, 1};
    const std::string text = FormatLines(RecordLines(record));
    EXPECT_EQ(text, "inning1 1 187 10\r\nmargin -12\r\ndeclared 1\r\nisuserbowling 1\r\nkind\r\nTest\r\n");

    const Record back = ReadBack(text + "@");
    EXPECT_EQ(back.total, 187);
    EXPECT_EQ(back.wickets, 10);
    EXPECT_EQ(back.margin, -12);
    EXPECT_EQ(back.declared, 1);
    EXPECT_TRUE(back.userFielding);
    EXPECT_EQ(back.kind, 1);
}

TEST(KeywordValueFile, ValuesAreCutToTheirVariablesAndFlagsAreZeroOrOne) {
    const Record back = ReadBack(
        "inning1 9 70000 300\r\nmargin 70000\r\ndeclared 5\r\nisuserbowling -2\r\nkind\r\nOneDay\r\n@");
    EXPECT_EQ(back.total, 70000);
    EXPECT_EQ(back.wickets, 300 % 256);
    EXPECT_EQ(back.margin, static_cast<std::int16_t>(70000 - 65536));
    EXPECT_EQ(back.declared, 1);
    EXPECT_TRUE(back.userFielding);
    EXPECT_EQ(back.kind, 0);
}

TEST(KeywordValueFile, AKeywordOutOfPlaceLeavesItsValuesAndTheReaderNeverSearches) {
    const Record start{5, 6, 7, 0, false, -1};
    // "margin" is missing: its value stays, and the token it took from "declared" puts that line out
    // of step too; the reader finds its place again at "isuserbowling".
    const Record back =
        ReadBack("inning1 1 100 2\r\ndeclared 1\r\nisuserbowling 1\r\nkind\r\nTest\r\n@", start);
    EXPECT_EQ(back.total, 100);
    EXPECT_EQ(back.margin, 7);
    EXPECT_EQ(back.declared, 0);
    EXPECT_TRUE(back.userFielding);
    EXPECT_EQ(back.kind, 1);
}

TEST(KeywordValueFile, AnUnknownWordOrAFileThatEndsEarlyLeavesTheValues) {
    const Record start{5, 6, 7, 0, false, 1};
    const Record unknownWord =
        ReadBack("inning1 1 100 2\r\nmargin 1\r\ndeclared 1\r\nisuserbowling 1\r\nkind\r\nT20\r\n@", start);
    EXPECT_EQ(unknownWord.kind, 1);
    const Record early = ReadBack("inning1 1 100", start);
    EXPECT_EQ(early.total, 100);
    EXPECT_EQ(early.wickets, 6);
    EXPECT_EQ(early.margin, 7);
}

TEST(KeywordValueFile, TheWriteSequenceCreatesAFileAndClosesEveryHandle) {
    FileRig rig;
    EXPECT_TRUE(WriteWholeFile(*rig.files, "res\\text\\new.txt", "a 1\r\n@"));
    EXPECT_EQ(rig.Get("new.txt"), "a 1\r\n@");
    EXPECT_TRUE(rig.AllClosed());
    // An existing file is written from its start: nothing of the longer old text is left.
    EXPECT_TRUE(WriteWholeFile(*rig.files, "res\\text\\new.txt", "##\r\n"));
    EXPECT_EQ(rig.Get("new.txt"), "##\r\n");

    // A host that will not open the file for writing before it has been created.
    rig.host->FailNextOpens(1);
    const int opensBefore = rig.host->opens();
    EXPECT_TRUE(WriteWholeFile(*rig.files, "res\\text\\created.txt", "b 2\r\n@"));
    EXPECT_EQ(rig.host->opens() - opensBefore, 3) << "write, create, write";
    EXPECT_EQ(rig.Get("created.txt"), "b 2\r\n@");
    EXPECT_TRUE(rig.AllClosed()) << "the handle of the creation is left open";

    rig.host->RefuseOpens();
    EXPECT_FALSE(WriteWholeFile(*rig.files, "res\\text\\other.txt", "a 1\r\n@"));
    EXPECT_TRUE(rig.AllClosed());
}

}  // namespace
