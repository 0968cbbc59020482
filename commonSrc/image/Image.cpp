/*
 * Supplies the plain image's constructor and pixel access, and the reset that lets a decoder start
 * again from an empty picture.
 */
#include "commonSrc/image/Image.h"

#include "commonSrc/core/Engine.h"

Image::Image(Engine* engine)
    : engine_(engine), resourceManager_(engine != nullptr ? engine->resourceManager : nullptr) {}

bool Image::Load(std::string_view /*fileName*/) { return false; }

const std::uint8_t* Image::GetData() const { return pixels.empty() ? nullptr : pixels.data(); }

void Image::ClearPicture() {
    pixels.clear();
    // clear() alone would keep the buffer's capacity.
    pixels.shrink_to_fit();
    width = 0;
    height = 0;
    depth = 0;
    glFormat = kImageFormatNone;
    glType = kImageTypeNone;
    dataSize = 0;
}
