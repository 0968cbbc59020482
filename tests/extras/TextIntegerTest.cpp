/*
 * Feeds short texts to ReadTextInteger and checks the value, the reader's offset and its error
 * state. Span only views the characters, so the text has to outlive the reader; each case starts
 * with a fresh one.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "commonSrc/extras/TextInteger.h"
#include "commonSrc/resource/ByteReader.h"

namespace {

std::span<const std::uint8_t> Span(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

TEST(TextInteger, ReadsSignedDecimalsEachEndedByOneCharacter) {
    struct Case {
        std::string_view text;
        std::int32_t value;
        std::size_t consumed;
    };
    // The ending character is consumed whatever it is, and "\r\n" counts as one ending: "24\r\n9"
    // stops at offset 4, "12\r5" at 3.
    const std::vector<Case> cases{
        {"24\r\n9", 24, 4},
        {"24\n", 24, 3},
        {"-7,", -7, 3},
        {"+3 ", 3, 3},
        {"0x", 0, 2},
        {"12\r5", 12, 3},
        {"2147483647 ", 2147483647, 11},
        {"-2147483648 ", -2147483647 - 1, 12},
    };
    for (const Case& c : cases) {
        ByteReader in(Span(c.text));
        std::int32_t value = 99;
        EXPECT_TRUE(ReadTextInteger(in, &value)) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
        EXPECT_EQ(in.Offset(), c.consumed) << c.text;
    }
}

TEST(TextInteger, RefusesWhatIsNotANumberWithItsEnd) {
    for (std::string_view text :
         {"", "12", "-", "- 4", "x1\n", "\n", "2147483648 ", "-2147483649 ", "99999999999999999999 "}) {
        ByteReader in(Span(text));
        // Starting from 99 proves that a refusal writes 0 instead of leaving the value alone.
        std::int32_t value = 99;
        EXPECT_FALSE(ReadTextInteger(in, &value)) << text;
        EXPECT_EQ(value, 0) << text;
        EXPECT_FALSE(in.Ok()) << text;
    }
}

TEST(TextInteger, AFailedReaderReadsNoFurther) {
    ByteReader in(Span("5 6 "));
    // The text itself would parse, so only the earlier failure can cause the refusal.
    in.Fail();
    std::int32_t value = 99;
    EXPECT_FALSE(ReadTextInteger(in, &value));
    EXPECT_EQ(value, 0);
}

}  // namespace
