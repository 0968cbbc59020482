/*
 * Exercises seeking and reading on a stream over ten bytes, where the byte at position i has the
 * value i. A seek returns 0 on success and 1 on refusal, and a refused seek leaves the position as
 * it was.
 */
#include "commonSrc/resource/BufferInputStream.h"

#include <gtest/gtest.h>

#include <array>
#include <numeric>

namespace {

class TenByteStream : public ::testing::Test {
protected:
    // The stream member is built before this body fills the array. Reading back 4 to 9 later
    // therefore relies on the stream using the array in place and not a copy.
    TenByteStream() { std::iota(bytes.begin(), bytes.end(), std::uint8_t{0}); }
    std::array<std::uint8_t, 10> bytes{};
    QZBufferInputStream stream{QZBuffer{bytes.data(), 10}};
};

TEST_F(TenByteStream, SeeksWithinTheData) {
    struct Case {
        int start;
        int offset;
        int origin;
        int result;
        int position;
    };
    // Origin 0 counts from the start, 1 from the current position and 2 from the last byte. From
    // position 4, offset 6 would give 10, one past the last byte, so it is refused.
    const Case cases[] = {
        {0, 0, 2, 0, 9},  // from the end, offset 0 is the last byte
        {0, -9, 2, 0, 0}, {0, 1, 2, 1, 0},  {0, -10, 2, 1, 0}, {0, 9, 0, 0, 9},
        {0, 10, 0, 1, 0}, {0, -1, 0, 1, 0}, {4, 3, 1, 0, 7},   {4, -4, 1, 0, 0},
        {4, -5, 1, 1, 4}, {4, 6, 1, 1, 4},  {4, 0, 3, 1, 4},  // no such origin
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " " << c.offset << " " << c.origin);
        ASSERT_EQ(stream.seek(c.start, 0), 0);
        EXPECT_EQ(stream.seek(c.offset, c.origin), c.result);
        EXPECT_EQ(stream.tell(), c.position);
    }
}

TEST_F(TenByteStream, ReadsStopAtTheEnd) {
    EXPECT_TRUE(stream.isSeekable());
    ASSERT_EQ(stream.seek(4, 0), 0);
    std::array<char, 20> out{};
    EXPECT_EQ(stream.read(out.data(), 20), 6);
    EXPECT_EQ(out[0], 4);
    EXPECT_EQ(out[5], 9);
    EXPECT_EQ(stream.available(), 0);
    EXPECT_EQ(stream.read(out.data(), 20), 0);
    EXPECT_EQ(stream.read(out.data(), -1), 0);
}

}  // namespace
