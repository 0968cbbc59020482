/*
 * Packs bytes with an adaptive model and a range coder. Compress tries the order-1 table of the
 * previous byte, then order 0, then a flat table, and adapts the model after each symbol.
 */
#include "content/formats/Compress.h"

#include <memory>

#include "commonSrc/resource/PackedStreamModel.h"
#include "content/formats/RangeEncoder.h"

namespace {

// Codes `symbol` in a table if it has a count there, else the escape. True when the symbol was coded.
bool EncodeWithTable(RangeEncoder& coder, Comp::Table table, std::uint8_t symbol) {
    // The escape has the table's distinct count as its weight and lies above all symbols: with
    // total 5 and distinct 2, it takes 5..6 of 7.
    const std::uint32_t total = *table.total + *table.distinct;
    if (table.counts[symbol] == 0) {
        coder.Encode(total, *table.total, *table.distinct);
        return false;
    }
    coder.Encode(total, table.CumulativeBelow(symbol), table.counts[symbol]);
    return true;
}

}  // namespace

std::vector<std::uint8_t> Compress(std::span<const std::uint8_t> source, bool useOrder1) {
    std::vector<std::uint8_t> out;
    out.reserve(source.size() / 2 + 16);
    out.push_back(useOrder1 ? 1 : 0);
    const auto size = static_cast<std::uint32_t>(source.size());
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>(size >> shift));

    auto model = std::make_unique<Comp>(useOrder1);
    RangeEncoder coder(out);
    std::uint8_t context = 0;
    for (const std::uint8_t symbol : source) {
        Comp::CodedOrder order = Comp::kCodedOrder0;
        // A miss here has already coded an escape, which tells the decoder to go on to order 0.
        if (model->HasOrder1Statistics(context) && EncodeWithTable(coder, model->Order1(context), symbol)) {
            order = Comp::kCodedOrder1;
        } else if (!EncodeWithTable(coder, model->Order0(), symbol)) {
            coder.Encode(Comp::kOrderMinus1Total, symbol, 1);
        }
        // Adapts only after coding, since the decoder learns the symbol no sooner.
        model->Adapt(context, symbol, order);
        context = symbol;
    }
    coder.Flush();
    return out;
}
