/*
 * Pins down how the stream parser turns bytes into numbers, words, lines and binary integers, and
 * where it stands after each read. Most tests load a short text through the fixture's Over, read
 * in sequence and then check the position or the end-of-line mark. The static number helpers are
 * tested without a parser, and loading by name or id goes through an in-memory archive. Boundaries
 * get the most attention: doubled separators, CR LF pairs, full buffers and reads past the end.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "game/shell/StreamParser.h"
#include "tests/shellmanagers/ManagerEngine.h"

namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// Views the caller's characters without copying, so they must outlive the span; string literals
// do.
std::span<const std::uint8_t> Text(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Stops at the first zero byte. A short word read over a longer one therefore compares right only
// if the parser terminates what it writes.
std::string Word(const std::array<std::uint8_t, 100>& buffer) {
    return reinterpret_cast<const char*>(buffer.data());
}

class StreamParserTest : public ::testing::Test {
protected:
    /// The parser over `text` from its start (loading data does not move the position).
    CStreamParser& Over(std::string_view text) {
        // Kept in the fixture so that the bytes outlast this call; the next Over replaces them.
        data_ = Bytes(text);
        parser_.LoadStreamData(data_);
        parser_.SeekStart();
        return parser_;
    }

    // Declared before parser_, which takes its address.
    ManagerEngine engine_;
    CStreamParser parser_{&engine_};
    std::vector<std::uint8_t> data_;
};

TEST(StreamParserToInt, FollowsTheDigitPlacesRule) {
    struct Case {
        const char* text;
        std::int32_t value;
    };
    // Digits count at their place from the right; ':' counts 10; anything else counts nothing but
    // still takes its place; a leading '-' negates.
    const Case cases[] = {{"", 0},
                          {"0", 0},
                          {"7", 7},
                          {"-7", -7},
                          {"-12", -12},
                          {"1a2", 102},
                          {":", 10},
                          {"1:", 20},
                          {"2147483647", 2147483647},
                          {"99999999999", 2147483647},
                          {"00000000000000000007", 7},
                          {"-", 0},
                          {"\xff\xff", 0}};
    for (const Case& c : cases) {
        // "1a2" is 1 * 100 + 0 * 10 + 2 = 102, and "1:" is 1 * 10 + 10 = 20. Eleven nines stop at
        // the largest 32-bit value, while twenty characters of mostly zeros still give 7, so
        // length alone must not trigger that limit.
        EXPECT_EQ(CStreamParser::toInt(Text(c.text)), c.value) << '"' << c.text << '"';
    }
}

TEST(StreamParserPow, IsTheIntegerPowerCutToThirtyTwoBits) {
    EXPECT_EQ(CStreamParser::pow(10, 0), 1);
    // An exponent below zero gives 1, as zero does.
    EXPECT_EQ(CStreamParser::pow(10, -3), 1);
    EXPECT_EQ(CStreamParser::pow(10, 9), 1000000000);
    EXPECT_EQ(CStreamParser::pow(-2, 3), -8);
    EXPECT_EQ(CStreamParser::pow(-1, 1000001), -1);
    // Too large a result stops at the 32-bit maximum instead of wrapping.
    EXPECT_EQ(CStreamParser::pow(10, 2000000000), 2147483647);
    EXPECT_EQ(CStreamParser::pow(0, 5), 0);
}

TEST_F(StreamParserTest, ReadsNumbersBetweenEverySeparator) {
    // The point is a separator too, so 7.95 reads as 7 and then 95. CR LF counts as one separator;
    // as two it would put a 0 between 4 and -3.
    CStreamParser& p = Over("24 24\t1,7.95\n4\r\n-3");
    std::vector<std::int32_t> read;
    read.reserve(7);
    for (int i = 0; i < 7; ++i) {
        read.push_back(p.readInt());
    }
    EXPECT_EQ(read, (std::vector<std::int32_t>{24, 24, 1, 7, 95, 4, -3}));
    EXPECT_TRUE(p.IsEOF());
}

TEST_F(StreamParserTest, TwoSeparatorsInARowReadAsZero) {
    CStreamParser& p = Over("4  6");
    EXPECT_EQ(p.readInt(), 4);
    // The word between the two spaces is empty, and an empty word converts to 0.
    EXPECT_EQ(p.readInt(), 0);
    EXPECT_EQ(p.readInt(), 6);
}

TEST_F(StreamParserTest, NumbersMissingFromTheEndReadAsZeroWithoutMoving) {
    CStreamParser& p = Over("12");
    EXPECT_EQ(p.readInt(), 12);
    EXPECT_EQ(p.readInt(), 0);
    EXPECT_EQ(p.readInt(), 0);
    // Two is the end of "12". A 0 here looks like a stored zero, so only the position or IsEOF
    // tells them apart.
    EXPECT_EQ(p.position(), 2u);
    EXPECT_EQ(p.readByte(), 255);
}

TEST_F(StreamParserTest, ACrEndsTheWordSkipsItsLfAndMarksTheLineEnd) {
    CStreamParser& p = Over("ab\r\ncd ef");
    std::array<std::uint8_t, 100> word{};
    EXPECT_EQ(p.readWord(word), 2u);
    EXPECT_EQ(Word(word), "ab");
    EXPECT_TRUE(p.endOfLine());
    // Two characters, not three: the LF went with the CR. The space that ends "cd" clears the line
    // mark.
    EXPECT_EQ(p.readWord(word), 2u);
    EXPECT_EQ(Word(word), "cd");
    EXPECT_FALSE(p.endOfLine());
}

TEST_F(StreamParserTest, AWordLongerThanItsBufferStopsAtTheBufferAndKeepsTheRest) {
    CStreamParser& p = Over("abcdefgh ij");
    // The 0xEE filling makes the terminator visible: four bytes hold three characters and a zero.
    std::array<std::uint8_t, 4> small{0xEE, 0xEE, 0xEE, 0xEE};
    EXPECT_EQ(p.readWord(small), 3u);
    EXPECT_EQ(small, (std::array<std::uint8_t, 4>{'a', 'b', 'c', 0}));
    // Goes on with "def", so the cut lost no character and the position is now 6.
    EXPECT_EQ(p.readWord(small), 3u);
    EXPECT_EQ(small[0], 'd');
    // An empty buffer takes nothing and writes nothing.
    EXPECT_EQ(p.readWord(std::span<std::uint8_t>{}), 0u);
    EXPECT_EQ(p.position(), 6u);
}

TEST_F(StreamParserTest, AWordWithItsOwnDelimiterIgnoresTheOtherSeparators) {
    CStreamParser& p = Over("a b,c;d");
    std::array<std::uint8_t, 100> word{};
    EXPECT_EQ(p.readWord(word, ';'), 5u);
    EXPECT_EQ(Word(word), "a b,c");
    // The end of the data closes the last word just as a delimiter would.
    EXPECT_EQ(p.readWord(word, ';'), 1u);
}

TEST_F(StreamParserTest, ReadLineStopsAtTheCrTheBufferOrTheEnd) {
    CStreamParser& p = Over("sheet.png\r\nrest");
    std::array<std::uint8_t, 100> line{};
    EXPECT_EQ(p.readLine(line), 9u);
    EXPECT_EQ(Word(line), "sheet.png");
    EXPECT_TRUE(p.endOfLine());
    // No CR left: everything up to the end.
    EXPECT_EQ(p.readLine(line), 4u);
    EXPECT_EQ(Word(line), "rest");

    // q and r are the same parser as p, loaded again and rewound. An empty line has length 0 and
    // is no sign of the end.
    CStreamParser& q = Over("\r\nx");
    EXPECT_EQ(q.readLine(line), 0u);
    std::array<std::uint8_t, 3> tiny{};
    CStreamParser& r = Over("abcdef");
    EXPECT_EQ(r.readLine(tiny), 2u);
    EXPECT_EQ(tiny, (std::array<std::uint8_t, 3>{'a', 'b', 0}));
}

TEST_F(StreamParserTest, CountsCrLinesAndSkipsLinesWithoutMovingOnCount) {
    CStreamParser& p = Over("one two\r\nthree\r\nfour");
    // Counts CRs, so "four", which has none after it, is not included.
    EXPECT_EQ(p.GetLineCount(), 2u);
    EXPECT_EQ(p.position(), 0u);
    p.SkipLine();
    std::array<std::uint8_t, 100> word{};
    p.readWord(word);
    EXPECT_EQ(Word(word), "three");
    p.SeekStart();
    EXPECT_EQ(p.position(), 0u);
    // Reading "three" ended at a CR and set the mark; SeekStart has to clear it along with the
    // position.
    EXPECT_FALSE(p.endOfLine());
}

TEST_F(StreamParserTest, ReadsBinaryIntegersLeastSignificantFirst) {
    CStreamParser& p = Over(std::string_view("\x01\x02\x03\x04\xfe\xff\xff\xff", 8));
    EXPECT_EQ(p.ReadBinaryUInt(), 0x04030201u);
    // The bytes fe ff ff ff form 0xfffffffe, which is -2 as a signed value.
    EXPECT_EQ(p.ReadBinaryInt(), -2);
}

TEST_F(StreamParserTest, LoadsANamedResourceIntoItsOwnCopy) {
    engine_.UseArchive({{1, "numbers.txt", Bytes("5 6")}});
    CStreamParser parser(&engine_);
    ASSERT_TRUE(parser.LoadStreamData("numbers.txt"));
    EXPECT_EQ(parser.readInt(), 5);
    EXPECT_EQ(parser.readInt(), 6);
    EXPECT_FALSE(parser.LoadStreamData("missing.txt"));
    // A failed load also drops the "5 6" loaded before it.
    EXPECT_EQ(parser.GetDataPointer(), nullptr);
    // The explicit type selects the overload that takes an archive entry's id.
    ASSERT_TRUE(parser.LoadStreamData(std::uint16_t{1}));
    EXPECT_EQ(parser.size(), 3u);

    CStreamParser withoutEngine(nullptr);
    EXPECT_FALSE(withoutEngine.LoadStreamData("numbers.txt"));
    const std::vector<std::uint8_t> bytes = Bytes("1");
    // Even bytes already in memory are refused without an engine, with 0 as the result.
    EXPECT_EQ(withoutEngine.LoadStreamData(bytes), 0);
}

}  // namespace
