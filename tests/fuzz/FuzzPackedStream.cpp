#include <cstdlib>
#include <vector>

#include "commonSrc/resource/UnCompress.h"
#include "content/formats/Compress.h"
#include "tests/fuzz/FuzzTargets.h"

int FuzzPackedStream(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> input(data, size);
    // As a stream: its own length field (kept small) gives the size to unpack.
    if (size >= kPackedHeaderSize) {
        const std::uint32_t claimed = input[1] | (input[2] << 8);
        std::vector<std::uint8_t> out(claimed);
        UnCompress(input, out);
    }
    // As a source: packing and unpacking gives it back under both models.
    for (const bool order1 : {false, true}) {
        const std::vector<std::uint8_t> packed = Compress(input, order1);
        std::vector<std::uint8_t> unpacked(size);
        if (!UnCompress(packed, unpacked) || !std::equal(unpacked.begin(), unpacked.end(), input.begin())) {
            std::abort();
        }
    }
    return 0;
}
