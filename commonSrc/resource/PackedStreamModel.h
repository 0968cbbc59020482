#pragma once
// The adaptive context model of packed archive entries (orders 1, 0 and -1 with escapes), shared by
// the decompressor and the content generator's compressor so that both adapt identically.

#include <array>
#include <cstdint>

/// The byte statistics of the model. A table counts how often each byte has been seen (counts are
/// bytes: a table whose count reaches 255 is halved), how many bytes have a non-zero count (the
/// escape frequency) and the sum of the counts. Escapes are coded above every symbol's interval.
///
/// About 66 KB; one lives for one compression or decompression.
class Comp {
public:
    static constexpr std::uint32_t kSymbols = 256;
    /// Total of the order -1 table: every byte once, and one value no valid stream uses.
    static constexpr std::uint32_t kOrderMinus1Total = 257;

    /// The order at which a byte was coded.
    enum CodedOrder { kCodedOrder0 = 0, kCodedOrder1 = 1 };

    /// A borrowed view of one table.
    struct Table {
        std::uint8_t* counts = nullptr;  ///< kSymbols entries.
        std::uint32_t* distinct = nullptr;
        std::uint32_t* total = nullptr;

        /// The sum of the counts of bytes below `symbol`.
        std::uint32_t CumulativeBelow(std::uint32_t symbol) const;
        /// The smallest byte whose cumulative count (its own included) exceeds `value`, 255 if none
        /// does; `low` receives the cumulative count below it.
        std::uint32_t FindSymbol(std::uint32_t value, std::uint32_t* low) const;
    };

    /// An empty model in which the order-0 table has already seen byte 0 once. Without `useOrder1`
    /// no order-1 table is consulted or updated.
    explicit Comp(bool useOrder1);

    bool UsesOrder1() const { return useOrder1_; }
    Table Order0() { return {order0Counts_.data(), &order0Distinct_, &order0Total_}; }
    Table Order1(std::uint8_t context) {
        return {order1Counts_[context].data(), &order1Distinct_[context], &order1Total_[context]};
    }
    /// Whether the order-1 model applies in `context`: it is in use and has statistics there.
    bool HasOrder1Statistics(std::uint8_t context) const {
        return useOrder1_ && order1Distinct_[context] != 0;
    }

    /// Counts `symbol` once more in a table, halving the table when its count reaches 255.
    static void Update(Table table, std::uint8_t symbol);
    void Update_Order0(std::uint8_t symbol) { Update(Order0(), symbol); }
    void Update_Order1(std::uint8_t context, std::uint8_t symbol) { Update(Order1(context), symbol); }
    /// Halves every count of a table (counts of 1 become 0) and recounts it.
    static void Renormalize(Table table);

    /// Adapts after `symbol` was coded in `context`: a byte coded at order 1 updates only its
    /// context's table; one coded at order 0 or -1 updates order 0 and then, with the order-1 model,
    /// its context's table.
    void Adapt(std::uint8_t context, std::uint8_t symbol, CodedOrder order);

private:
    bool useOrder1_ = false;
    std::array<std::uint8_t, kSymbols> order0Counts_{};
    std::uint32_t order0Distinct_ = 0;
    std::uint32_t order0Total_ = 0;
    std::array<std::array<std::uint8_t, kSymbols>, kSymbols> order1Counts_{};
    std::array<std::uint32_t, kSymbols> order1Distinct_{};
    std::array<std::uint32_t, kSymbols> order1Total_{};
};
