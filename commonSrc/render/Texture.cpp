/*
 * Turns a picture file or RGBA pixels in memory into a GL texture. Both routes record the
 * picture's size and depth, lend the picture to Init through decoder_, and clear that pointer once
 * Init returns. Init creates and binds the GL name, sets filtering and wrapping, has the picture
 * padded to power-of-two sides and uploads it. Initialize may run again to rebuild the texture;
 * after a context loss ForgetLostGlName must come first, or the old name would be deleted in the
 * new context.
 */
#include "commonSrc/render/Texture.h"

#include <GLES/gl.h>

#include <memory>
#include <string_view>
#include <utility>

#include "commonSrc/core/Engine.h"
#include "commonSrc/core/Log.h"
#include "commonSrc/image/Image.h"
#include "commonSrc/image/KxRawPngDecoder.h"
#include "commonSrc/image/TGAImage.h"
#include "commonSrc/render/Renderer.h"
#include "commonSrc/render/TextureDimensions.h"
#include "commonSrc/resource/ResourceManager.h"

namespace {

constexpr std::size_t kExtensionCharacters = 3;
constexpr std::int32_t kRgbaBytes = 4;

/// Byte offset of the last `count` characters of a UTF-8 name (its start when it is shorter).
std::size_t LastCharactersStart(std::string_view name, std::size_t count) {
    // For "a.tga" the walk goes back from 5 to 2, where "tga" starts. Counting only the bytes that
    // begin a character keeps the cut from splitting a multi-byte one.
    std::size_t start = name.size();
    std::size_t found = 0;
    while (start > 0 && found < count) {
        --start;
        // Continuation bytes (10xxxxxx) belong to the character that starts before them.
        if ((static_cast<unsigned char>(name[start]) & 0xC0U) != 0x80U) {
            ++found;
        }
    }
    return start;
}

// The limit of 32 ends the loop even if glGetError keeps returning an error, as it may without a
// current context.
void DrainGlErrors() {
    for (int i = 0; i < 32 && glGetError() != GL_NO_ERROR; ++i) {
    }
}

}  // namespace

Texture::Texture(Engine* engine, std::string fileNameIn, bool nearestIn)
    : fileName(std::move(fileNameIn)), nearest(nearestIn), engine_(engine) {
    // While the constructor runs, the virtual Init resolves to this class's own version; an
    // override in a derived class takes part only in later calls.
    Initialize();
}

Texture::Texture(Engine* engine, std::span<const std::uint8_t> rgba, std::int32_t widthIn,
                 std::int32_t heightIn)
    : fileName(kUserTextureName), engine_(engine) {
    Image picture(nullptr);
    // The sides are stored in 16 bits, where 65536 would turn into 0. When a check here fails the
    // picture stays as constructed, and Init still creates a GL name.
    if (widthIn > 0 && heightIn > 0 && widthIn <= 0xFFFF && heightIn <= 0xFFFF) {
        const auto bytes =
            static_cast<std::size_t>(widthIn) * static_cast<std::size_t>(heightIn) * kRgbaBytes;
        if (rgba.size() >= bytes) {
            picture.width = static_cast<std::uint16_t>(widthIn);
            picture.height = static_cast<std::uint16_t>(heightIn);
            picture.depth = 32;
            picture.glFormat = kImageFormatRgba;
            picture.glType = kImageTypeUnsignedByte;
            // Bytes beyond the picture are ignored: a 2 x 2 picture takes the first 16.
            picture.pixels.assign(rgba.begin(), rgba.begin() + static_cast<std::ptrdiff_t>(bytes));
            picture.dataSize = static_cast<std::uint32_t>(bytes);
        }
    }
    width = originalImageWidth = picture.width;
    height = originalImageHeight = picture.height;
    depth = picture.depth;
    decoder_ = &picture;
    Init(false);
    decoder_ = nullptr;
}

Texture::~Texture() {
    if (glName != 0) {
        glDeleteTextures(1, &glName);
    }
}

void Texture::Initialize() {
    if (glName != 0) {
        // Still a name of the current context (a lost one was given up with ForgetLostGlName).
        glDeleteTextures(1, &glName);
        // Cleared at once, because an unknown extension returns below without a new name and the
        // destructor must not delete the old one again.
        glName = 0;
    }
    std::size_t extensionStart = LastCharactersStart(fileName, kExtensionCharacters);
    std::string_view extension = std::string_view(fileName).substr(extensionStart);
    ResourceManager* resources = engine_ != nullptr ? engine_->resourceManager : nullptr;
    if (extension == "tga" && resources != nullptr) {
        std::string pngName = fileName.substr(0, extensionStart) + "png";
        if (resources->GetResSize(pngName) > 0) {
            // The new name is kept, so "hero.tga" becomes "hero.png" and a later Initialize goes
            // straight to the PNG.
            fileName = std::move(pngName);
            extensionStart = LastCharactersStart(fileName, kExtensionCharacters);
            // The view must be taken again, as the assignment replaced the string it pointed into.
            extension = std::string_view(fileName).substr(extensionStart);
        }
    }

    std::unique_ptr<Image> decoder;
    if (extension == "tga") {
        decoder = std::make_unique<TGAImage>(engine_);
    } else if (extension == "png") {
        decoder = std::make_unique<KxRawPngDecoder>(engine_);
    } else {
        LOGD("\t\t> What extension Do you have?  ");
        return;
    }
    decoder->Load(fileName);
    width = originalImageWidth = decoder->width;
    height = originalImageHeight = decoder->height;
    depth = decoder->depth;
    decoder_ = decoder.get();
    Init(nearest);
    // The decoder is destroyed when this method returns, so the borrowed pointer must not outlast
    // it.
    decoder_ = nullptr;
}

void Texture::Init(bool nearestFilter) {
    DrainGlErrors();
    // Overwrites glName without deleting an earlier texture; Initialize does that beforehand.
    glGenTextures(1, &glName);
    Renderer* renderer = engine_ != nullptr ? engine_->renderer : nullptr;
    if (renderer != nullptr) {
        renderer->SetTexture(static_cast<int>(glName));
    } else {
        glBindTexture(GL_TEXTURE_2D, glName);
    }
    const GLfixed filter = nearestFilter ? GL_NEAREST : GL_LINEAR;
    glTexParameterx(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameterx(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameterx(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameterx(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    // The texture environment is texture-unit state that the renderer's shade mode owns and
    // caches, so it is not touched here.

    if (decoder_ == nullptr) {
        return;
    }
    const std::uint8_t* data = decoder_->GetData();
    // Missing data counts as 0 bytes, which makes the padding return no pixels and skips the
    // upload.
    const std::size_t available = data != nullptr ? decoder_->dataSize : 0;
    // Starting at 0 means that a failed query rejects every picture instead of passing an unknown
    // limit.
    GLint maxSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
    const SImage padded =
        EnsureTextureDimensions(std::span<const std::uint8_t>(data, available), decoder_->width,
                                decoder_->height, decoder_->glFormat, decoder_->glType, maxSide);
    if (padded.pixels.empty()) {
        return;
    }
    // Rows of narrow RGB and 5-6-5 pictures are not multiples of four bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // A 2-pixel RGB row takes 6 bytes, but at the default alignment of 4 GL would step 8 bytes per
    // row.
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(padded.format), padded.width, padded.height, 0,
                 padded.format, padded.type, padded.pixels.data());
    // A 100 x 60 picture now reports 128 x 64; the originalImage fields still hold 100 x 60.
    width = padded.width;
    height = padded.height;
}
