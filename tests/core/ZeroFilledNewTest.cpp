#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <new>

namespace {

/// Reads through a volatile pointer so that the reads of fresh memory are really made.
bool AllZero(const void* memory, std::size_t size) {
    const volatile auto* bytes = static_cast<const volatile std::uint8_t*>(memory);
    for (std::size_t i = 0; i < size; ++i) {
        if (bytes[i] != 0) {
            return false;
        }
    }
    return true;
}

TEST(ZeroFilledNew, GivesZeroedMemoryEvenWhereOldDataWas) {
    for (int round = 0; round < 8; ++round) {
        void* memory = ::operator new(16);
        ASSERT_NE(memory, nullptr);
        EXPECT_TRUE(AllZero(memory, 16)) << round;
        // Dirty it, so that the next round would see the pattern if memory came back unfilled.
        auto* bytes = static_cast<volatile std::uint8_t*>(memory);
        for (int i = 0; i < 16; ++i) {
            bytes[i] = 0xCD;
        }
        ::operator delete(memory);
    }
    void* array = ::operator new[](0);
    EXPECT_NE(array, nullptr);
    ::operator delete[](array);
}

TEST(ZeroFilledNew, AFailedAllocationIsNull) {
    const std::size_t tooMuch = std::numeric_limits<std::size_t>::max() / 2;
    void* single = ::operator new(tooMuch, std::nothrow);
    EXPECT_EQ(single, nullptr);
    void* array = ::operator new[](tooMuch, std::nothrow);
    EXPECT_EQ(array, nullptr);
}

}  // namespace
