// Reads of framed byte arrays: the resource stream and files.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commonSrc/resource/HostInterface.h"
#include "tests/bridge/BridgeFixture.h"

namespace {

// The test data counts up from small numbers and never reaches this value, so a byte that still
// holds it was not written by the read.
constexpr std::uint8_t kUntouched = 0xAA;

class FramedRead : public BridgeFixture {};

TEST_F(FramedRead, TenBytesArriveFromBlocksOfSixAndFourAskingForWhatIsStillWanted) {
    host.replies = {Block(Bytes(0, 6)), Block(Bytes(6, 4))};
    std::vector<std::uint8_t> dest(10, kUntouched);
    int copied = 0;
    // `CurrentHost` gives a host only while an entry point is running, so each upcall in these
    // tests is wrapped this way.
    InEntryPoint([&] { copied = CurrentHost()->readFromResource(dest.data(), 10); });
    EXPECT_EQ(copied, 10);
    EXPECT_EQ(dest, Bytes(0, 10));
    const std::vector<Upcall> requests = host.CallsOf(HostMethod::kReadResource);
    ASSERT_EQ(requests.size(), 2U);
    // The first request asks for all 10 bytes. Six arrive, so the second asks for 10 - 6 = 4, and
    // once those are in there is no third request.
    EXPECT_EQ(requests[0].IntArgument(0), 10);
    EXPECT_EQ(requests[1].IntArgument(0), 4);
}

TEST_F(FramedRead, FileReadsPassTheHostsHandleAndTheBytesStillWanted) {
    host.replies = {Block(Bytes(1, 3)), Block(Bytes(4, 2))};
    std::vector<char> dest(5, 0);
    int copied = 0;
    InEntryPoint([&] { copied = CurrentHost()->fread(3, dest.data(), 5); });
    EXPECT_EQ(copied, 5);
    EXPECT_EQ(std::vector<char>({1, 2, 3, 4, 5}), dest);
    const std::vector<Upcall> requests = host.CallsOf(HostMethod::kFread);
    ASSERT_EQ(requests.size(), 2U);
    // The caller's handle 3 is the host's 2: handles on this side are one higher, which leaves 0
    // free to mean no file.
    EXPECT_EQ(requests[0].IntArgument(0), 2);
    EXPECT_EQ(requests[0].IntArgument(1), 5);
    EXPECT_EQ(requests[1].IntArgument(1), 2);
}

TEST_F(FramedRead, FaultyRepliesNeverCopyPastTheArrayOrTheBytesWanted) {
    struct Case {
        std::string what;
        std::vector<HostValue> replies;
        int wanted;
        std::vector<std::uint8_t> expected;  ///< What the read copies; its size is the count returned.
    };
    // What is copied from a block is the smallest of its count, the bytes behind the four-byte
    // header and the bytes still wanted. A count of 50 over 5 bytes with 7 wanted copies 5, and
    // the next block supplies the other 2. A null or too short array, or a count of zero or less,
    // ends the read and keeps what has already been copied.
    const std::vector<Case> cases{
        {"a first block of count 0", {Block(0, Bytes(0, 4))}, 10, {}},
        {"a negative count", {Block(-5, Bytes(0, 4))}, 10, {}},
        {"a count above the bytes wanted", {Block(Bytes(0, 16))}, 10, Bytes(0, 10)},
        {"a count above the array", {Block(50, Bytes(0, 5)), Block(Bytes(5, 2))}, 7, Bytes(0, 7)},
        {"a count above both", {Block(1000, Bytes(0, 3))}, 2, Bytes(0, 2)},
        {"a null array", {NullArray()}, 10, {}},
        {"a null array after a block", {Block(Bytes(0, 4)), NullArray()}, 10, Bytes(0, 4)},
        {"an array too short for a count", {RawArray({0, 0})}, 10, {}},
        {"an empty array", {RawArray({})}, 10, {}},
    };
    for (const Case& c : cases) {
        // Assigning the whole queue also drops replies that an earlier case left unread.
        host.replies = {c.replies.begin(), c.replies.end()};
        // Exactly the bytes wanted, so that the sanitizer sees any write past them.
        std::vector<std::uint8_t> dest(static_cast<std::size_t>(c.wanted), kUntouched);
        // Starts at a value no case expects, so a read that never ran cannot pass for one that
        // copied 0 bytes.
        int copied = -1;
        InEntryPoint([&] { copied = CurrentHost()->readFromResource(dest.data(), c.wanted); });
        EXPECT_EQ(copied, static_cast<int>(c.expected.size())) << c.what;
        std::vector<std::uint8_t> expected = c.expected;
        // Pads the expectation to the full buffer, so the comparison also covers the tail. After 4
        // good bytes and a null array, the other 6 must still be 0xAA.
        expected.resize(dest.size(), kUntouched);
        EXPECT_EQ(dest, expected) << c.what;
    }
}

TEST_F(FramedRead, NothingIsAskedForNoBytesOrNoBuffer) {
    std::vector<std::uint8_t> dest(4, kUntouched);
    InEntryPoint([&] {
        EXPECT_EQ(CurrentHost()->readFromResource(dest.data(), 0), 0);
        EXPECT_EQ(CurrentHost()->readFromResource(dest.data(), -3), 0);
        EXPECT_EQ(CurrentHost()->readFromResource(nullptr, 4), 0);
    });
    // An empty reply queue answers with an end block, which also reads as 0 bytes. Only the empty
    // record shows that the host was not asked.
    EXPECT_TRUE(host.CallsOf(HostMethod::kReadResource).empty());
}

TEST_F(FramedRead, AHostWithoutTheMethodReadsNothingAndLeavesNoException) {
    // A failed JNI method lookup raises NoSuchMethodError, which stays pending until it is cleared
    // and rules out most further JNI calls.
    jni.HideMethod("readResource");
    std::vector<std::uint8_t> dest(4, kUntouched);
    InEntryPoint([&] {
        EXPECT_EQ(CurrentHost()->readFromResource(dest.data(), 4), 0);
        // The next upcall works: no exception was left pending by the failed lookup.
        EXPECT_TRUE(CurrentHost()->resetResource());
    });
    EXPECT_EQ(dest, std::vector<std::uint8_t>(4, kUntouched));
}

TEST_F(FramedRead, SingleBlockReadsStayInsideTheResourceBuffer) {
    // The size field and the vector are changed together so that they keep describing the same
    // buffer.
    bridge->resourceBufferSize = 8;
    bridge->resourceBuffer.assign(8, 0);
    host.replies = {Block(Bytes(0, 20)), Block(Bytes(0, 20))};
    InEntryPoint([&] {
        const std::span<const std::uint8_t> block = bridge->readFromResource(20);
        // A span does not own its bytes, so they are compared before the next read can overwrite
        // them. Of the 20 bytes asked for and sent, the 8 that fit remain.
        EXPECT_EQ(std::vector<std::uint8_t>(block.begin(), block.end()), Bytes(0, 8));
        const std::span<const std::uint8_t> other = bridge->readFromResource(1, 2);
        EXPECT_EQ(other.size(), 8U);
    });
}

}  // namespace
