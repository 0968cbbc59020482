/*
 * Packs data with Compress and unpacks it with UnCompress under both settings of the order-1 flag,
 * then tests the adaptive count tables of Comp directly. The stream tests cover round trips, the
 * gain from the order-1 model and truncated input. The model tests cover the starting counts,
 * which tables Adapt changes, the halving of a full table and the search for a symbol by
 * cumulative count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "commonSrc/resource/PackedStreamModel.h"
#include "commonSrc/resource/UnCompress.h"
#include "content/formats/Compress.h"

namespace {

struct Input {
    std::string name;
    std::vector<std::uint8_t> bytes;
};

// Each input strains the coder differently, from no bytes at all to 80000 skewed ones. The random
// engines have fixed seeds, so a failure can be repeated.
std::vector<Input> Inputs() {
    std::vector<Input> inputs;
    inputs.push_back({"empty", {}});
    inputs.push_back({"one zero", {0}});
    inputs.push_back({"one byte", {0xC3}});
    inputs.push_back({"every byte", {}});
    for (int i = 0; i < 256; ++i)
        inputs.back().bytes.push_back(static_cast<std::uint8_t>(i));
    const std::string text =
        "ball,bat,stumps\r\nbowler run-up 23\r\nfielder mid-on 7\r\n" + std::string(300, ' ') + "end\r\n";
    inputs.push_back({"text", {text.begin(), text.end()}});
    // Long runs push counts to 255 and halve the tables again and again.
    inputs.push_back({"long run", std::vector<std::uint8_t>(20000, 0x41)});
    // The pattern is 7, 200, 200: a 7 is always followed by 200, but a 200 by either value, so one
    // context is certain and the other is not.
    std::vector<std::uint8_t> alternating;
    alternating.reserve(30000);
    for (int i = 0; i < 30000; ++i)
        alternating.push_back(i % 3 == 0 ? 7 : 200);
    inputs.push_back({"alternating", alternating});
    std::mt19937 random(12345);
    std::vector<std::uint8_t> noise(50000);
    for (std::uint8_t& b : noise)
        b = static_cast<std::uint8_t>(random());
    inputs.push_back({"noise", noise});
    // Skewed bytes: most contexts see few distinct values, a few see all of them.
    std::vector<std::uint8_t> skewed(80000);
    // Zero comes up with probability 0.3 and each larger value is rarer. The cap at 255 below
    // stops a rare large draw from wrapping to a small byte in the cast.
    std::geometric_distribution<int> geometric(0.3);
    for (std::uint8_t& b : skewed)
        b = static_cast<std::uint8_t>(std::min(geometric(random), 255));
    inputs.push_back({"skewed", skewed});
    return inputs;
}

TEST(PackedStream, RoundTripsUnderBothModels) {
    for (const Input& input : Inputs()) {
        for (const bool order1 : {false, true}) {
            SCOPED_TRACE(input.name + (order1 ? " order 1" : " order 0"));
            const std::vector<std::uint8_t> packed = Compress(input.bytes, order1);
            ASSERT_GE(packed.size(), kPackedHeaderSize);
            EXPECT_EQ(packed[kPackedFlagOffset], order1 ? 1 : 0);
            // The unpacked length lies in bytes 1 to 4, lowest byte first. The top byte is cast
            // before the shift because it would otherwise be promoted to int, where a value of
            // 0x80 or more would reach the sign bit.
            const std::uint32_t length = packed[1] | (packed[2] << 8) | (packed[3] << 16) |
                                         (static_cast<std::uint32_t>(packed[4]) << 24);
            EXPECT_EQ(length, input.bytes.size());

            // The caller must know the unpacked size and provide a buffer of exactly that length.
            // The 0x5A filling makes output bytes that were never written show up in the
            // comparison.
            std::vector<std::uint8_t> unpacked(input.bytes.size(), 0x5A);
            ASSERT_TRUE(UnCompress(packed, unpacked));
            EXPECT_TRUE(unpacked == input.bytes);
        }
    }
}

TEST(PackedStream, OrderOneModelPaysOffOnContextualData) {
    // Bytes that depend on the one before: only the order-1 model can see it.
    std::vector<std::uint8_t> chain;
    std::mt19937 random(7);
    std::uint8_t previous = 0;
    for (int i = 0; i < 40000; ++i) {
        // Each byte has just two possible successors: 0 leads to 11 or 12, and 11 leads to 162 or
        // 163 after wrapping at 256. That is about one bit of news per byte once the previous byte
        // is known, which leaves ample room for the factor of three.
        previous = static_cast<std::uint8_t>(previous * 37 + 11 + (random() % 2));
        chain.push_back(previous);
    }
    const std::size_t withOrder1 = Compress(chain, true).size();
    const std::size_t withoutOrder1 = Compress(chain, false).size();
    EXPECT_LT(withOrder1 * 3, withoutOrder1);
}

TEST(PackedStream, SizeZeroWritesNothing) {
    std::vector<std::uint8_t> none;
    // With no output wanted, even a stream lacking its header counts as success. The next test
    // passes an equally empty stream with output wanted, and there it must fail.
    EXPECT_TRUE(UnCompress(std::vector<std::uint8_t>{}, none));
}

TEST(PackedStream, DamagedStreamsAreReported) {
    std::vector<std::uint8_t> text(5000);
    for (std::size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<std::uint8_t>("fielding "[i % 9]);
    const std::vector<std::uint8_t> packed = Compress(text, true);
    std::vector<std::uint8_t> out(text.size());

    // Cut short: the decoder would need bytes that are not there.
    for (const std::size_t keep : {std::size_t{0}, std::size_t{5}, std::size_t{6}, packed.size() / 2}) {
        SCOPED_TRACE(keep);
        EXPECT_FALSE(UnCompress(std::span(packed).first(keep), out));
    }
    // Asking for more bytes than were packed runs the stream dry.
    std::vector<std::uint8_t> longer(text.size() * 4);
    EXPECT_FALSE(UnCompress(packed, longer));
}

TEST(PackedStreamModel, StartsWithByteZeroSeenOnceAtOrderZero) {
    Comp model(true);
    const Comp::Table order0 = model.Order0();
    EXPECT_EQ(order0.counts[0], 1);
    EXPECT_EQ(*order0.distinct, 1U);
    EXPECT_EQ(*order0.total, 1U);
    // The order-1 tables start empty, unlike order 0, which already has one count for byte zero.
    for (int context = 0; context < 256; ++context) {
        EXPECT_FALSE(model.HasOrder1Statistics(static_cast<std::uint8_t>(context)));
    }
}

TEST(PackedStreamModel, AdaptsTheTablesOfTheOrderThatCoded) {
    // The arguments are the context, the symbol and the order that coded it. A symbol coded at
    // order 0 is also added to its context's table, so that the context can code it next time.
    Comp model(true);
    model.Adapt(5, 9, Comp::kCodedOrder0);  // order 0 and context 5's table
    EXPECT_EQ(model.Order0().counts[9], 1);
    EXPECT_EQ(model.Order1(5).counts[9], 1);
    model.Adapt(5, 9, Comp::kCodedOrder1);  // context 5's table alone
    EXPECT_EQ(model.Order0().counts[9], 1);
    EXPECT_EQ(model.Order1(5).counts[9], 2);
    // The total sums the counts, while distinct is the number of symbols with a count: symbol 9
    // seen twice gives 2 and 1.
    EXPECT_EQ(*model.Order1(5).total, 2U);
    EXPECT_EQ(*model.Order1(5).distinct, 1U);

    Comp withoutOrder1(false);
    // With order 1 switched off the same call must leave the context tables alone.
    withoutOrder1.Adapt(5, 9, Comp::kCodedOrder0);
    EXPECT_EQ(withoutOrder1.Order0().counts[9], 1);
    EXPECT_EQ(withoutOrder1.Order1(5).counts[9], 0);
    EXPECT_FALSE(withoutOrder1.HasOrder1Statistics(5));
}

TEST(PackedStreamModel, ACountReachingTheLimitHalvesItsTable) {
    Comp model(true);
    Comp::Table table = model.Order1(3);
    Comp::Update(table, 1);  // seen once: gone after halving
    Comp::Update(table, 2);
    Comp::Update(table, 2);
    Comp::Update(table, 2);  // three: one after halving
    for (int i = 0; i < 253; ++i)
        Comp::Update(table, 4);
    ASSERT_EQ(table.counts[4], 253);
    ASSERT_EQ(*table.total, 257U);
    Comp::Update(table, 4);  // 254: still below the limit
    EXPECT_EQ(table.counts[4], 254);
    // Just before halving the counts are 1, 3 and 255, which add up to 259. Each is halved and
    // rounded down to 0, 1 and 127, and the total has to be summed again from these: it is 128,
    // whereas halving 259 would give 129. Symbol 1 has dropped out, so distinct falls to 2.
    Comp::Update(table, 4);  // 255 halves
    EXPECT_EQ(table.counts[1], 0);
    EXPECT_EQ(table.counts[2], 1);
    EXPECT_EQ(table.counts[4], 127);
    EXPECT_EQ(*table.distinct, 2U);
    EXPECT_EQ(*table.total, 128U);
    // Other tables keep their counts.
    EXPECT_EQ(model.Order0().counts[0], 1);
}

TEST(PackedStreamModel, FindsTheSymbolWhoseIntervalHoldsAValue) {
    Comp model(false);
    Comp::Table table = model.Order1(0);
    // The counts are written directly and not through Update, so the total and the number of
    // distinct symbols have to be set by hand to agree with them.
    table.counts[10] = 2;
    table.counts[20] = 3;
    *table.total = 5;
    *table.distinct = 2;
    struct Case {
        std::uint32_t value;
        std::uint32_t symbol;
        std::uint32_t low;
    };
    // Symbol 10 owns the values 0 and 1, and symbol 20 owns 2 to 4. A value at or beyond the total
    // of 5 falls to symbol 255, whose interval starts at 5.
    for (const Case c : {Case{0, 10, 0}, Case{1, 10, 0}, Case{2, 20, 2}, Case{4, 20, 2}, Case{9, 255, 5}}) {
        std::uint32_t low = 99;
        EXPECT_EQ(table.FindSymbol(c.value, &low), c.symbol) << c.value;
        EXPECT_EQ(low, c.low) << c.value;
    }
    EXPECT_EQ(table.CumulativeBelow(20), 2U);
}

// Every value of tables dense and sparse, with counts on either side of each group of sixteen
// symbols, against running sums worked out here.
TEST(PackedStreamModel, FindsTheSymbolOfEveryValueAcrossTheTable) {
    std::mt19937 random(5);
    for (const int filled : {256, 40, 3}) {
        Comp model(false);
        Comp::Table table = model.Order1(1);
        std::vector<std::uint32_t> symbols(256);
        for (std::uint32_t s = 0; s < 256; ++s)
            symbols[s] = s;
        // Shuffling the symbols and taking the first few gives distinct positions, so exactly the
        // wanted number of them is filled before the two fixed ones below.
        std::shuffle(symbols.begin(), symbols.end(), random);
        for (int i = 0; i < filled; ++i)
            table.counts[symbols[static_cast<std::size_t>(i)]] = 1 + random() % 254;
        // Symbols 15 and 16 end the first group of sixteen and begin the second, so even the
        // sparsest table has counts on both sides of a boundary.
        table.counts[15] = 7;
        table.counts[16] = 9;
        std::uint32_t total = 0;
        for (std::uint32_t s = 0; s < 256; ++s)
            total += table.counts[s];
        // The three extra values lie past the last interval and must give symbol 255.
        for (std::uint32_t value = 0; value < total + 3; ++value) {
            std::uint32_t expected = 255;
            std::uint32_t below = 0;
            // The count is added before s advances, so on a break the sum covers only the symbols
            // before the one found. Symbols with a count of zero own no values and are passed
            // over.
            for (std::uint32_t s = 0; s < 256; below += table.counts[s], ++s) {
                if (below + table.counts[s] > value) {
                    expected = s;
                    break;
                }
            }
            // When the loop runs to its end the sum includes symbol 255 itself, so its count is
            // taken off to get the start of its interval. If the loop stopped at 255, the sum
            // already equals this.
            if (expected == 255) below = total - table.counts[255];
            std::uint32_t low = 0;
            ASSERT_EQ(table.FindSymbol(value, &low), expected) << filled << " filled, value " << value;
            ASSERT_EQ(low, below) << filled << " filled, value " << value;
        }
    }
}

}  // namespace
