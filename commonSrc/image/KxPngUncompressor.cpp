/*
 * Inflates a zlib stream into a sliding window and hands the bytes to the decoder's Output in
 * large pieces. Uncompress checks the stream header and sends each block to InflateStored or
 * InflateCodes, with the code tables fixed or read by ReadDynamicTables. Both block readers append
 * at produced_, and Flush delivers what lies between flushed_ and produced_, then keeps the last
 * 32 KB for later copies. Once Output returns false, decoding stops and Output is not called
 * again.
 */
#include "commonSrc/image/KxPngUncompressor.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "commonSrc/image/KxGenericPngDecoder.h"

namespace {

constexpr std::uint32_t kCompressionDeflate = 8;
constexpr std::uint32_t kLargestWindowInfo = 7;  // 2^(7 + 8) = 32 KB
constexpr std::uint32_t kPresetDictionaryFlag = 0x20;
constexpr std::size_t kHistory = 32768;         // The farthest a copy reaches back.
constexpr std::size_t kFlushAt = 4 * kHistory;  // Bytes held before they are handed over.
constexpr std::size_t kLongestCopy = 258;
// The block readers flush once 163840 bytes are held, so a copy starts at 163839 at the latest;
// the extra 258 bytes let the longest one finish inside the buffer.
constexpr std::size_t kWindowSize = kHistory + kFlushAt + kLongestCopy;

enum BlockType : std::uint32_t { kStored = 0, kFixed = 1, kDynamic = 2 };

constexpr std::uint32_t kEndOfBlock = 256;
constexpr std::uint32_t kFirstLength = 257;
constexpr std::uint32_t kLiteralLengthCodes = 286;
constexpr std::uint32_t kDistanceCodes = 30;
constexpr std::uint32_t kCodeLengthCodes = 19;
constexpr std::uint32_t kFixedLiteralSymbols = 288;
constexpr std::uint32_t kFixedDistanceSymbols = 32;  // codes 30 and 31 occur in no valid stream

// A length is its base plus the value of its extra bits: symbol 266 is entry 9, base 13 with one
// extra bit, so 13 or 14.
constexpr std::array<std::uint16_t, 29> kLengthBase = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                                       15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                                       67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<std::uint8_t, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                       2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
// Distances work the same way: code 10 has base 33 and four extra bits, giving 33 to 48. The last
// code reaches 24577 + 8191 = 32768, exactly kHistory.
constexpr std::array<std::uint16_t, 30> kDistanceBase = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<std::uint8_t, 30> kDistanceExtra = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                         6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
// The order in which a dynamic block lists its code-length code's lengths (RFC 1951, 3.2.7).
constexpr std::array<std::uint8_t, kCodeLengthCodes> kCodeLengthOrder = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                                         11, 4,  12, 3, 13, 2, 14, 1, 15};
constexpr std::uint32_t kRepeatPrevious = 16;  // 3-6 copies of the previous length
constexpr std::uint32_t kRepeatZero = 17;      // 3-10 zeros
constexpr std::uint32_t kRepeatZeroLong = 18;  // 11-138 zeros

struct FixedTables {
    KxPngHuffmanTable literals;
    KxPngHuffmanTable distances;
};

// Built once, on first use, and shared by all later streams. The lengths cover all 288 and 32
// symbols because the codes are complete only with the unusable ones included; InflateCodes
// refuses those when they turn up.
const FixedTables& Fixed() {
    static const FixedTables tables = [] {
        FixedTables built;
        std::array<std::uint8_t, kFixedLiteralSymbols> literalLengths{};
        std::fill(literalLengths.begin(), literalLengths.begin() + 144, std::uint8_t{8});
        std::fill(literalLengths.begin() + 144, literalLengths.begin() + 256, std::uint8_t{9});
        std::fill(literalLengths.begin() + 256, literalLengths.begin() + 280, std::uint8_t{7});
        std::fill(literalLengths.begin() + 280, literalLengths.end(), std::uint8_t{8});
        built.literals.Build(literalLengths, KxPngHuffmanTable::Completeness::kMustBeComplete);
        std::array<std::uint8_t, kFixedDistanceSymbols> distanceLengths{};
        distanceLengths.fill(5);
        built.distances.Build(distanceLengths, KxPngHuffmanTable::Completeness::kMustBeComplete);
        return built;
    }();
    return tables;
}

}  // namespace

KxPngUncompressor::KxPngUncompressor(KxGenericPngDecoder& decoder) : decoder_(decoder) {}

KxPngUncompressor::Result KxPngUncompressor::Uncompress(std::span<const std::uint8_t> zlibStream) {
    if (zlibStream.size() < 2) return Result::kDamaged;
    // The low four bits name the method and the high four the window size, so a first byte of 0x78
    // means DEFLATE with 32 KB. The buffer has the same size whatever the stream declares.
    const std::uint32_t method = zlibStream[0] & 0xFU;
    const std::uint32_t windowInfo = zlibStream[0] >> 4;
    if (method != kCompressionDeflate || windowInfo > kLargestWindowInfo) return Result::kDamaged;
    if ((zlibStream[1] & kPresetDictionaryFlag) != 0) return Result::kDamaged;

    window_.assign(kWindowSize, 0);
    produced_ = 0;
    flushed_ = 0;
    PngBitReader bits(zlibStream.subspan(2));
    bool finalBlock = false;
    while (!finalBlock) {
        bits.Refill();
        finalBlock = bits.Take(1) != 0;
        const std::uint32_t type = bits.Take(2);
        // This stays in force for the reserved block type 3 and for dynamic tables that cannot be
        // read.
        Step step = Step::kDamaged;
        if (type == kStored) {
            step = InflateStored(bits);
        } else if (type == kFixed) {
            step = InflateCodes(bits, Fixed().literals, Fixed().distances);
        } else if (type == kDynamic && ReadDynamicTables(bits)) {
            step = InflateCodes(bits, dynamicLiterals_, dynamicDistances_);
        }
        if (step == Step::kStop) return Result::kStopped;
        if (step == Step::kDamaged || bits.Overran()) {
            // What came out before the damage is still valid picture data.
            return Flush() ? Result::kDamaged : Result::kStopped;
        }
    }
    return Flush() ? Result::kFinished : Result::kStopped;
}

// Gives Output only the bytes it has not yet seen. False means the decoder wants no more, and the
// caller must then stop.
bool KxPngUncompressor::Flush() {
    if (produced_ > flushed_) {
        const bool more = decoder_.Output(std::span(window_).subspan(flushed_, produced_ - flushed_));
        flushed_ = produced_;
        if (!more) return false;
    }
    if (produced_ > kHistory) {
        // With 163840 bytes held, those from 131072 on move to the front and both counters become
        // 32768. The two ranges overlap when fewer than 64 KB are held, hence memmove.
        std::memmove(window_.data(), window_.data() + produced_ - kHistory, kHistory);
        produced_ = kHistory;
        flushed_ = kHistory;
    }
    return true;
}

KxPngUncompressor::Step KxPngUncompressor::InflateStored(PngBitReader& bits) {
    bits.AlignToByte();
    // Whole bytes already loaded into the bit buffer belong to this block, so they go back before
    // TakeBytes reads on.
    if (!bits.ReturnBufferedBytes()) return Step::kDamaged;
    const std::span<const std::uint8_t> lengths = bits.TakeBytes(4);
    if (lengths.empty()) return Step::kDamaged;
    const std::uint32_t length = lengths[0] | (std::uint32_t{lengths[1]} << 8);
    const std::uint32_t complement = lengths[2] | (std::uint32_t{lengths[3]} << 8);
    // The length is stored twice, the second time with its bits inverted: 5 must be followed by
    // 65530. A length of 0 is valid and adds nothing.
    if ((length ^ 0xFFFFU) != complement) return Step::kDamaged;
    std::span<const std::uint8_t> stored = bits.TakeBytes(length);
    const bool complete = stored.size() == length;
    // A cut-short block still gives what it has before the stream is reported damaged.
    if (!complete) stored = bits.TakeBytes(bits.BytesLeft());
    while (!stored.empty()) {
        // Room is never 0: a block starts below the flush limit, and each Flush that lets the loop
        // go on brings produced_ back to 32768.
        const std::size_t room = kHistory + kFlushAt - produced_;
        const std::size_t piece = std::min(room, stored.size());
        std::memcpy(window_.data() + produced_, stored.data(), piece);
        produced_ += piece;
        stored = stored.subspan(piece);
        if (produced_ >= kHistory + kFlushAt && !Flush()) return Step::kStop;
    }
    return complete ? Step::kContinue : Step::kDamaged;
}

KxPngUncompressor::Step KxPngUncompressor::InflateCodes(PngBitReader& bits, const KxPngHuffmanTable& literals,
                                                        const KxPngHuffmanTable& distances) {
    std::uint8_t* const window = window_.data();
    for (;;) {
        // One pass can use 48 bits: 15 for the length symbol, 5 extra, 15 for the distance symbol
        // and 13 extra. This single refill has to cover them all.
        bits.Refill();
        const std::uint32_t symbol = literals.Decode(bits);
        // Zero bits past the end of the input must not turn into picture bytes.
        if (bits.Overran()) return Step::kDamaged;
        if (symbol < kEndOfBlock) {
            window[produced_++] = static_cast<std::uint8_t>(symbol);
        } else if (symbol == kEndOfBlock) {
            return Step::kContinue;
        } else if (symbol < kLiteralLengthCodes) {
            const std::uint32_t lengthCode = symbol - kFirstLength;
            const std::uint32_t length = kLengthBase[lengthCode] + bits.Take(kLengthExtra[lengthCode]);
            const std::uint32_t distanceCode = distances.Decode(bits);
            // Also catches kInvalid, which is larger than any distance code.
            if (distanceCode >= kDistanceCodes) return Step::kDamaged;
            const std::uint32_t distance =
                kDistanceBase[distanceCode] + bits.Take(kDistanceExtra[distanceCode]);
            // A copy may not reach back before the first byte produced. After the window has slid
            // at least 32768 bytes are held, so no encodable distance is refused then.
            if (distance > produced_ || bits.Overran()) return Step::kDamaged;
            std::uint8_t* out = window + produced_;
            const std::uint8_t* from = out - distance;
            // A distance shorter than the length makes the copy read bytes it has just written.
            // Distance 2 and length 5 after "ab" must give "ababa", so that case runs forward a
            // byte at a time, and distance 1 repeats a single byte.
            if (distance >= length) {
                std::memcpy(out, from, length);
            } else if (distance == 1) {
                std::memset(out, *from, length);
            } else {
                for (std::uint32_t i = 0; i < length; ++i)
                    out[i] = from[i];
            }
            produced_ += length;
        } else {
            return Step::kDamaged;
        }
        // Tested after each symbol, so the next pass again starts with room for a longest copy.
        if (produced_ >= kHistory + kFlushAt && !Flush()) return Step::kStop;
    }
}

// Reads the lengths of a small code first, then uses that code to read the lengths of the block's
// two real codes. False leaves the dynamic tables unfit for use.
bool KxPngUncompressor::ReadDynamicTables(PngBitReader& bits) {
    bits.Refill();
    const std::uint32_t literalCount = bits.Take(5) + kFirstLength;
    const std::uint32_t distanceCount = bits.Take(5) + 1;
    const std::uint32_t codeLengthCount = bits.Take(4) + 4;
    // The fields can express up to 288 and 32, more than the alphabets hold; the limits also keep
    // the sequence inside the lengths array.
    if (literalCount > kLiteralLengthCodes || distanceCount > kDistanceCodes) return false;

    std::array<std::uint8_t, kCodeLengthCodes> codeLengthLengths{};
    for (std::uint32_t i = 0; i < codeLengthCount; ++i) {
        bits.Refill();
        // The count is at most 15 + 4 = 19, which fits the order table; symbols not listed keep
        // length 0, meaning unused.
        codeLengthLengths[kCodeLengthOrder[i]] = static_cast<std::uint8_t>(bits.Take(3));
    }
    KxPngHuffmanTable codeLengths;
    if (!codeLengths.Build(codeLengthLengths, KxPngHuffmanTable::Completeness::kMustBeComplete)) return false;

    // Literal/length and distance lengths form one sequence; repeats may cross from one to the other.
    std::array<std::uint8_t, kLiteralLengthCodes + kDistanceCodes> lengths{};
    const std::uint32_t total = literalCount + distanceCount;
    std::uint32_t filled = 0;
    while (filled < total) {
        bits.Refill();
        const std::uint32_t symbol = codeLengths.Decode(bits);
        if (symbol < kRepeatPrevious) {
            lengths[filled++] = static_cast<std::uint8_t>(symbol);
            continue;
        }
        std::uint8_t value = 0;
        std::uint32_t repeat = 0;
        if (symbol == kRepeatPrevious) {
            // A repeat at the very start has no previous length to copy.
            if (filled == 0) return false;
            value = lengths[filled - 1];
            repeat = 3 + bits.Take(2);
        } else if (symbol == kRepeatZero) {
            repeat = 3 + bits.Take(3);
        } else if (symbol == kRepeatZeroLong) {
            repeat = 11 + bits.Take(7);
        } else {
            return false;
        }
        // filled is below total here, so the subtraction cannot wrap; a repeat running past the
        // end is refused, not shortened.
        if (repeat > total - filled) return false;
        std::fill_n(lengths.begin() + filled, repeat, value);
        filled += repeat;
    }
    // Running out of input is tested only now, which is enough because each pass adds a length or
    // returns. Without a code for the end-of-block symbol the block could never end properly.
    if (bits.Overran() || lengths[kEndOfBlock] == 0) return false;
    const std::span<const std::uint8_t> all(lengths);
    // The first literalCount lengths belong to literals and lengths, the rest to distances: with
    // counts 257 and 1, entry 257 is the only distance length.
    return dynamicLiterals_.Build(all.first(literalCount),
                                  KxPngHuffmanTable::Completeness::kLoneCodeAllowed) &&
           dynamicDistances_.Build(all.subspan(literalCount, distanceCount),
                                   KxPngHuffmanTable::Completeness::kLoneCodeAllowed);
}
