#include <cstdlib>

#include "commonSrc/image/KxRawPngDecoder.h"
#include "tests/fuzz/FuzzTargets.h"

int FuzzPng(const std::uint8_t* data, std::size_t size) {
    KxRawPngDecoder decoder(nullptr);
    if (decoder.Decode(std::span(data, size))) {
        // A decoded picture is whole: every byte it reports is there.
        if (decoder.GetData() == nullptr ||
            decoder.dataSize != std::size_t{decoder.width} * decoder.height * 4) {
            std::abort();
        }
        volatile std::uint8_t sum = 0;
        for (std::uint32_t i = 0; i < decoder.dataSize; i += 61)
            sum = static_cast<std::uint8_t>(sum + decoder.GetData()[i]);
        decoder.Flip();
    }
    return 0;
}
