/*
 * Decodes the input as a TGA image and, only if that succeeds, flips it and runs the conversions
 * on the result.
 */
#include "commonSrc/image/TGAImage.h"
#include "tests/fuzz/FuzzTargets.h"

int FuzzTga(const std::uint8_t* data, std::size_t size) {
    TGAImage image(nullptr);
    if (image.Decode(std::span(data, size))) {
        image.Flip();
        image.GetLuminance();
        image.Get565();
        const rgb_t black;
        image.SetAlpha32(&black, 0);
        image.Get4444();
        image.GetLuminanceAlpha();
    }
    return 0;
}
