#pragma once
// The inflater of PNG image data: a zlib stream (RFC 1950) of DEFLATE blocks (RFC 1951).

#include <cstdint>
#include <span>
#include <vector>

#include "commonSrc/image/KxPngHuffmanTable.h"

class KxGenericPngDecoder;

/// Inflates into a sliding window and hands the produced bytes, in order and in pieces of any size,
/// to the decoder's `Output`. The header check bits and the Adler-32 checksum are not verified.
class KxPngUncompressor {
public:
    enum class Result {
        kFinished,  ///< The final block was completed.
        kStopped,   ///< The decoder wanted no more bytes.
        kDamaged,   ///< Not a valid stream, or it ended before its final block.
    };

    explicit KxPngUncompressor(KxGenericPngDecoder& decoder);

    Result Uncompress(std::span<const std::uint8_t> zlibStream);

private:
    enum class Step { kContinue, kStop, kDamaged };

    Step InflateStored(PngBitReader& bits);
    Step InflateCodes(PngBitReader& bits, const KxPngHuffmanTable& literals,
                      const KxPngHuffmanTable& distances);
    bool ReadDynamicTables(PngBitReader& bits);
    /// Gives the bytes produced since the last flush to the decoder and keeps only the history that
    /// later copies may reach. False when the decoder wants no more.
    bool Flush();

    KxGenericPngDecoder& decoder_;
    std::vector<std::uint8_t> window_;
    std::size_t produced_ = 0;  ///< End of the bytes in the window.
    std::size_t flushed_ = 0;   ///< End of the bytes already handed over.
    KxPngHuffmanTable dynamicLiterals_;
    KxPngHuffmanTable dynamicDistances_;
};
