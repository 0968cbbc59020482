/*
 * Pins down how ByteReader decodes integers, text and delimited fields, and how far each read
 * moves the offset. Reads go through ReadData, which returns false on failure, or GetString, which
 * returns the field. A failure sticks to the reader, so the tests that need a fresh state build a
 * new reader over the same bytes.
 */
#include "commonSrc/resource/ByteReader.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

TEST(ByteReader, IntegersAreLittleEndianAtAnyOffset) {
    const std::vector<std::uint8_t> bytes = {0x10, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0xFE, 0xFF};
    ByteReader in(bytes);
    std::int32_t sixteen = 0;
    std::uint32_t twoFiftySix = 0;
    ASSERT_TRUE(ReadData(in, &sixteen));
    ASSERT_TRUE(ReadData(in, &twoFiftySix));
    EXPECT_EQ(sixteen, 16);
    EXPECT_EQ(twoFiftySix, 256U);

    std::int16_t minusTwo = 0;
    ASSERT_TRUE(ReadData(in, &minusTwo));
    EXPECT_EQ(minusTwo, -2);
    EXPECT_EQ(in.Offset(), 10U);
    // Going back to 8 reads FE FF a second time: as a signed value it is -2, as an unsigned one
    // 65534. Having reached the end exactly at offset 10 does not count as a failure.
    ASSERT_TRUE(in.Seek(8));
    std::uint16_t unsignedValue = 0;
    ASSERT_TRUE(ReadData(in, &unsignedValue));
    EXPECT_EQ(unsignedValue, 65534U);

    const std::vector<std::uint8_t> odd = {0xAA, 0x78, 0x56, 0x34, 0x12};
    ByteReader oddReader(odd);
    // Skipping one byte puts the four-byte value at an odd offset, so the read must not depend on
    // alignment.
    oddReader.Skip(1);
    std::uint32_t value = 0;
    ASSERT_TRUE(ReadData(oddReader, &value));
    EXPECT_EQ(value, 0x12345678U);
}

TEST(ByteReader, ReadPastTheEndFailsForGoodAndStoresZero) {
    const std::vector<std::uint8_t> bytes = {1, 2, 3};
    ByteReader in(bytes);
    std::uint32_t value = 99;
    // Four bytes are wanted and three exist. Nothing is consumed, and the 99 is overwritten with
    // zero so that a caller who goes on does not use a stale value.
    EXPECT_FALSE(ReadData(in, &value));
    EXPECT_EQ(value, 0U);
    EXPECT_EQ(in.Offset(), 0U);
    EXPECT_FALSE(in.Ok());
    // A later read that would fit still fails: the loader tests Ok() once per record.
    std::uint16_t small = 99;
    EXPECT_FALSE(ReadData(in, &small));
    EXPECT_EQ(small, 0U);
    EXPECT_TRUE(in.Take(1).empty());
}

TEST(ByteReader, CharacterAndByteCopies) {
    const std::vector<std::uint8_t> bytes = Bytes("abcdef");
    ByteReader in(bytes);
    // The x in the fourth place shows whether the terminator is written after the three
    // characters.
    std::array<char, 4> text{'x', 'x', 'x', 'x'};
    ASSERT_TRUE(ReadData(in, text, 3));
    EXPECT_STREQ(text.data(), "abc");
    EXPECT_EQ(in.Offset(), 3U);

    std::array<std::uint8_t, 4> raw{9, 9, 9, 9};
    // Raw bytes get no terminator, so the fourth element keeps its 9.
    ASSERT_TRUE(ReadData(in, std::span(raw).first(3)));
    EXPECT_EQ(raw, (std::array<std::uint8_t, 4>{'d', 'e', 'f', 9}));
    EXPECT_EQ(in.Offset(), 6U);

    // A destination without room for the terminator is refused, not overrun.
    ByteReader again(bytes);
    std::array<char, 3> tooSmall{};
    EXPECT_FALSE(ReadData(again, tooSmall, 3));
    EXPECT_EQ(tooSmall[0], '\0');
}

TEST(ByteReader, LengthPrefixedStrings) {
    // One length byte precedes each string. The empty one must clear the old text and move the
    // offset by 1 only.
    const std::vector<std::uint8_t> bytes = {0, 3, 'b', 'a', 't', 5, 'x'};
    ByteReader in(bytes);
    std::string text = "old";
    ASSERT_TRUE(ReadData(in, &text));
    EXPECT_EQ(text, "");
    EXPECT_EQ(in.Offset(), 1U);
    ASSERT_TRUE(ReadData(in, &text));
    EXPECT_EQ(text, "bat");
    // The last length promises more characters than there are.
    EXPECT_FALSE(ReadData(in, &text));
    EXPECT_FALSE(in.Ok());
}

TEST(ByteReader, GetStringDropsTheFieldsLastByte) {
    struct Case {
        std::string_view input;
        std::string_view field;
        std::size_t offsetAfter;
    };
    // The field ends at a comma or a line feed, which is consumed, and the character before it is
    // dropped whatever it is. In the first row 8 characters, CR and LF move the offset to 10, and
    // the CR is what gets dropped.
    const Case cases[] = {
        {"ball.png\r\n12", "ball.png", 10},  // the CR of a CR LF line goes
        {",rest", "", 1},                    // nothing before the comma
        {"42,7", "4", 3},                    // a comma-ended field loses its last character too
        {"\nx", "", 1},
        {"tail", "tai", 4},  // no delimiter: the field runs to the end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.input));
        const std::vector<std::uint8_t> bytes = Bytes(c.input);
        ByteReader in(bytes);
        std::array<char, 32> field{};
        EXPECT_EQ(std::string(GetString(in, field)), c.field);
        EXPECT_EQ(in.Offset(), c.offsetAfter);
    }
}

TEST(ByteReader, GetStringCutsALongFieldToTheDestination) {
    const std::vector<std::uint8_t> bytes = Bytes("abcdefgh\r\nnext");
    ByteReader in(bytes);
    std::array<char, 4> field{};
    EXPECT_STREQ(GetString(in, field), "abc");
    // The field is consumed whole even though only three characters fit beside the terminator, so
    // the next read starts at "next".
    EXPECT_EQ(in.Offset(), 10U);
}

}  // namespace
