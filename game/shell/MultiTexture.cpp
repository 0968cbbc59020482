/*
 * Builds a texture from pixels prepared in memory. The public constructors decode the base, paint
 * the overlay over it if one is named, and pass the finished picture to the private constructor,
 * whose `Texture` base receives the pixels. A failed decode travels through these steps as an
 * empty picture of size 0 instead of an error. Filtering is adjusted last, once the texture name
 * exists.
 */
#include "game/shell/MultiTexture.h"

#include <GLES/gl.h>

#include <algorithm>
#include <memory>
#include <string_view>
#include <utility>

#include "commonSrc/core/Engine.h"
#include "commonSrc/image/Image.h"
#include "commonSrc/image/KxRawPngDecoder.h"
#include "commonSrc/image/TGAImage.h"
#include "commonSrc/render/Renderer.h"

namespace {

constexpr std::size_t kRgbaBytes = 4;
constexpr std::size_t kRgbBytes = 3;
constexpr std::uint8_t kOpaque = 255;

bool EndsWith(std::string_view name, std::string_view end) {
    // The length test comes first: for a name shorter than the ending, the subtraction would wrap
    // and `substr` would throw.
    return name.size() >= end.size() && name.substr(name.size() - end.size()) == end;
}

std::unique_ptr<Image> DecoderFor(Engine* engine, std::string_view fileName) {
    if (EndsWith(fileName, "tga")) {
        return std::make_unique<TGAImage>(engine);
    }
    if (EndsWith(fileName, "png")) {
        return std::make_unique<KxRawPngDecoder>(engine);
    }
    return nullptr;
}

std::size_t PixelCount(std::int32_t width, std::int32_t height) {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

}  // namespace

RgbaPicture32 DecodeRgba(Engine* engine, const std::string& fileName) {
    RgbaPicture32 picture;
    const std::unique_ptr<Image> decoder = DecoderFor(engine, fileName);
    if (decoder == nullptr || !decoder->Load(fileName) || decoder->glType != kImageTypeUnsignedByte) {
        return picture;
    }
    const std::size_t count = PixelCount(decoder->width, decoder->height);
    const std::uint8_t* data = decoder->GetData();
    // Any other format yields 0, which the next test rejects together with missing or short data.
    // A 64x64 RGB picture must supply at least 64 * 64 * 3 = 12288 bytes, so the copy loop cannot
    // read past the end.
    const std::size_t bytesPerPixel = decoder->glFormat == kImageFormatRgba  ? kRgbaBytes
                                      : decoder->glFormat == kImageFormatRgb ? kRgbBytes
                                                                             : 0;
    if (data == nullptr || bytesPerPixel == 0 || decoder->dataSize < count * bytesPerPixel) {
        return picture;
    }
    picture.width = decoder->width;
    picture.height = decoder->height;
    picture.pixels.resize(count * kRgbaBytes);
    // Source and target advance by different strides. For RGB, pixel 1 is read from bytes 3 to 5
    // and written to bytes 4 to 6, with its opaque alpha in byte 7.
    for (std::size_t i = 0; i < count; ++i) {
        for (std::size_t c = 0; c < kRgbBytes; ++c) {
            picture.pixels[i * kRgbaBytes + c] = data[i * bytesPerPixel + c];
        }
        picture.pixels[i * kRgbaBytes + 3] =
            bytesPerPixel == kRgbaBytes ? data[i * bytesPerPixel + 3] : kOpaque;
    }
    return picture;
}

void SuperImpose(RgbaPicture32& base, const RgbaPicture32& overlay) {
    const std::int32_t rows = std::min(base.height, overlay.height);
    // Taking the smaller size on both axes keeps both indices in bounds; an empty picture on
    // either side gives no rows, so the base stays as it was.
    const std::int32_t columns = std::min(base.width, overlay.width);
    for (std::int32_t y = 0; y < rows; ++y) {
        for (std::int32_t x = 0; x < columns; ++x) {
            const std::size_t from =
                (PixelCount(overlay.width, y) + static_cast<std::size_t>(x)) * kRgbaBytes;
            // Alpha acts as a mask here, not as a blend weight: an overlay pixel with alpha 1
            // replaces the base colour as completely as one with 255.
            if (overlay.pixels[from + 3] == 0) {
                continue;
            }
            // Each picture uses its own width as row length. At column 1, row 2, an overlay 4 wide
            // is read from byte (4 * 2 + 1) * 4 = 36, and a base 8 wide is written at (8 * 2 + 1)
            // * 4 = 68.
            const std::size_t to = (PixelCount(base.width, y) + static_cast<std::size_t>(x)) * kRgbaBytes;
            for (std::size_t c = 0; c < kRgbBytes; ++c) {
                base.pixels[to + c] = overlay.pixels[from + c];
            }
        }
    }
}

namespace {

RgbaPicture32 Painted(Engine* engine, const std::string& baseName, const std::string& overlayName) {
    RgbaPicture32 base = DecodeRgba(engine, baseName);
    if (!overlayName.empty()) {
        SuperImpose(base, DecodeRgba(engine, overlayName));
    }
    return base;
}

}  // namespace

MultiTexture::MultiTexture(Engine* engine, const std::string& baseName, const std::string& overlayName,
                           bool nearestIn)
    : MultiTexture(engine, Painted(engine, baseName, overlayName), baseName, nearestIn) {}

MultiTexture::MultiTexture(Engine* engine, const std::string& baseName, bool nearestIn)
    : MultiTexture(engine, Painted(engine, baseName, {}), baseName, nearestIn) {}

MultiTexture::MultiTexture(Engine* engine, RgbaPicture32 picture, const std::string& baseName, bool nearestIn)
    : Texture(engine, picture.pixels, picture.width, picture.height), engine_(engine) {
    fileName = baseName;
    nearest = nearestIn;
    // The picture went up with linear filtering; nearest-pixel filtering is set on the name now.
    if (nearestIn && glName != 0) {
        // `glTexParameterx` changes whichever texture is bound, so this one has to be bound first,
        // directly through GL when there is no renderer.
        if (engine_ != nullptr && engine_->renderer != nullptr) {
            engine_->renderer->SetTexture(static_cast<int>(glName));
        } else {
            glBindTexture(GL_TEXTURE_2D, glName);
        }
        glTexParameterx(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameterx(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
}

MultiTexture::~MultiTexture() = default;
