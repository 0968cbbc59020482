/*
 * Moves RGB pictures between memory and PNG files. Writing checks the picture, builds a table of
 * row pointers into its pixels and passes that to libpng's row interface; reading uses libpng's
 * simplified interface, which decodes into one buffer. Failures come back as false or an empty
 * optional, not as exceptions from libpng.
 */
#include "tests/support/PngFile.h"

#include <png.h>

#include <cstdio>
#include <memory>

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// libpng reports errors by longjmp, so nothing with a destructor may live in the frame it jumps over:
// this function holds only plain values and pointers that its caller owns.
bool WriteRows(std::FILE* file, int width, int height, png_bytep* rows) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    // setjmp returns 0 when first called and non-zero when libpng jumps back after an error, so
    // any failure below ends in this cleanup. The null test comes first and skips setjmp when
    // there is no info struct.
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

// Rows follow each other without padding: at width 10, pixel (3, 2) starts at (2 * 10 + 3) * 3 =
// 69. The coordinates are not checked and must lie inside the picture.
RgbImage::Rgb RgbImage::At(int x, int y) const {
    const auto offset =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3;
    return Rgb{pixels[offset], pixels[offset + 1], pixels[offset + 2]};
}

bool WritePng(const std::filesystem::path& path, const RgbImage& image) {
    const auto rowBytes = static_cast<std::size_t>(image.width) * 3;
    // The exact size matters because the row pointers below are computed from width and height
    // alone; a shorter buffer would be read past its end.
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != rowBytes * static_cast<std::size_t>(image.height)) {
        std::fprintf(stderr, "screenshot: no picture to write to %s\n", path.c_str());
        return false;
    }
    std::vector<png_bytep> rows(static_cast<std::size_t>(image.height));
    for (std::size_t y = 0; y < rows.size(); ++y) {
        // libpng takes non-const rows but only reads them when writing.
        rows[y] = const_cast<png_bytep>(image.pixels.data() + y * rowBytes);
    }
    File file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        std::fprintf(stderr, "screenshot: cannot create %s\n", path.c_str());
        return false;
    }
    if (!WriteRows(file.get(), image.width, image.height, rows.data())) {
        std::fprintf(stderr, "screenshot: cannot write %s\n", path.c_str());
        return false;
    }
    // Closing flushes buffered data, so a full disk may show up only here. Releasing the pointer
    // first keeps FileCloser from closing the file a second time.
    return std::fclose(file.release()) == 0;
}

std::optional<RgbImage> ReadPng(const std::filesystem::path& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return std::nullopt;
    image.format = PNG_FORMAT_RGB;
    RgbImage result;
    result.width = static_cast<int>(image.width);
    result.height = static_cast<int>(image.height);
    // PNG_IMAGE_SIZE depends on the format, which must therefore be set before. As no background
    // is passed below, libpng blends transparent pixels onto this buffer, and the zero fill makes
    // that backdrop black.
    result.pixels.assign(PNG_IMAGE_SIZE(image), 0);
    if (png_image_finish_read(&image, nullptr, result.pixels.data(), 0, nullptr) == 0) {
        png_image_free(&image);
        return std::nullopt;
    }
    return result;
}
