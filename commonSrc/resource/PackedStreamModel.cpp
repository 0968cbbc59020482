/*
 * Keeps the byte counts from which the coder's intervals are made. CumulativeBelow goes from a
 * symbol to the start of its interval, FindSymbol goes back from a value to the symbol, and Adapt
 * then updates the tables. Both sides of the coding must adapt with the same symbols in the same
 * order.
 */
#include "commonSrc/resource/PackedStreamModel.h"

namespace {
constexpr std::uint8_t kRescaleCount = 255;
}

std::uint32_t Comp::Table::CumulativeBelow(std::uint32_t symbol) const {
    std::uint32_t sum = 0;
    for (std::uint32_t s = 0; s < symbol; ++s)
        sum += counts[s];
    return sum;
}

std::uint32_t Comp::Table::FindSymbol(std::uint32_t value, std::uint32_t* low) const {
    // Whole blocks of counts that end at or below `value` are skipped at once: loading spends much
    // of its time here, a symbol at a time.
    constexpr std::uint32_t kBlock = 16;
    static_assert(kSymbols % kBlock == 0);
    std::uint32_t below = 0;
    std::uint32_t s = 0;
    for (; s < kSymbols; s += kBlock) {
        std::uint32_t block = 0;
        for (std::uint32_t k = 0; k < kBlock; ++k)
            block += counts[s + k];
        if (below + block > value) break;
        below += block;
    }
    for (; s < kSymbols; ++s) {
        // With counts 2, 0, 3 a value of 2 passes bytes 0 and 1 and finds byte 2, with low 2. A
        // byte with count 0 is never chosen here.
        if (below + counts[s] > value) {
            *low = below;
            return s;
        }
        below += counts[s];
    }
    *low = below - counts[kSymbols - 1];
    return kSymbols - 1;
}

// The seeding gives order 0 a total of 1, so it is never empty.
Comp::Comp(bool useOrder1) : useOrder1_(useOrder1) { Update_Order0(0); }

void Comp::Update(Table table, std::uint8_t symbol) {
    std::uint8_t& count = table.counts[symbol];
    if (count == 0) {
        count = 1;
        ++*table.distinct;
        ++*table.total;
        return;
    }
    ++count;
    ++*table.total;
    // Halving at 255, to 127, keeps the next increment from wrapping the byte to 0.
    if (count == kRescaleCount) Renormalize(table);
}

void Comp::Renormalize(Table table) {
    std::uint32_t distinct = 0;
    std::uint32_t total = 0;
    for (std::uint32_t s = 0; s < kSymbols; ++s) {
        const std::uint8_t halved = static_cast<std::uint8_t>(table.counts[s] >> 1);
        table.counts[s] = halved;
        // A count of 1 has become 0, so that byte is unseen again and leaves the distinct count.
        distinct += halved != 0 ? 1U : 0U;
        total += halved;
    }
    *table.distinct = distinct;
    *table.total = total;
}

void Comp::Adapt(std::uint8_t context, std::uint8_t symbol, CodedOrder order) {
    if (order == kCodedOrder1) {
        Update_Order1(context, symbol);
        return;
    }
    Update_Order0(symbol);
    if (useOrder1_) Update_Order1(context, symbol);
}
