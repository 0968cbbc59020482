/*
 * Decodes a packed stream byte by byte with a range coder and an adaptive model. Each byte is
 * looked up first in the statistics of the byte before it, if there are any, then in the order-0
 * table, and last as a plain value. The model then learns the byte, which becomes the next
 * context, so output can only be produced from the start and in order.
 */
#include "commonSrc/resource/UnCompress.h"

#include <algorithm>
#include <memory>

#include "commonSrc/resource/PackedStreamModel.h"
#include "commonSrc/resource/RangeDecoder.h"

namespace {

enum class Decoded { kSymbol, kEscape };

// Decodes at one order: a symbol of the table or the escape above them.
Decoded DecodeWithTable(RangeDecoder& coder, Comp::Table table, std::uint8_t* symbol) {
    // The escape's slice is as wide as the number of distinct symbols: with a total of 10 and 3
    // distinct, values 0 to 9 are symbols and 10 to 12 escape.
    const std::uint32_t total = *table.total + *table.distinct;
    const std::uint32_t value = coder.Decode(total);
    if (value >= *table.total) {
        coder.Update(total, *table.total, *table.distinct);
        return Decoded::kEscape;
    }
    std::uint32_t low = 0;
    const std::uint32_t found = table.FindSymbol(value, &low);
    coder.Update(total, low, table.counts[found]);
    *symbol = static_cast<std::uint8_t>(found);
    return Decoded::kSymbol;
}

}  // namespace

bool UnCompress(std::span<const std::uint8_t> packed, std::span<std::uint8_t> unpacked) {
    if (unpacked.empty()) return true;
    std::fill(unpacked.begin(), unpacked.end(), std::uint8_t{0});
    if (packed.size() <= kPackedCoderOffset) return false;

    auto model = std::make_unique<Comp>(packed[kPackedFlagOffset] != 0);
    RangeDecoder coder(packed, kPackedCoderOffset);
    std::uint8_t context = 0;
    for (std::uint8_t& out : unpacked) {
        std::uint8_t symbol = 0;
        Comp::CodedOrder order = Comp::kCodedOrder0;
        if (model->HasOrder1Statistics(context) &&
            DecodeWithTable(coder, model->Order1(context), &symbol) == Decoded::kSymbol) {
            order = Comp::kCodedOrder1;
        } else if (DecodeWithTable(coder, model->Order0(), &symbol) == Decoded::kEscape) {
            const std::uint32_t value = coder.Decode(Comp::kOrderMinus1Total);
            if (value >= Comp::kSymbols) return false;
            coder.Update(Comp::kOrderMinus1Total, value, 1);
            symbol = static_cast<std::uint8_t>(value);
        }
        // Tested before the byte is stored or taught to the model.
        if (coder.Overran()) return false;
        out = symbol;
        model->Adapt(context, symbol, order);
        context = symbol;
    }
    return true;
}
