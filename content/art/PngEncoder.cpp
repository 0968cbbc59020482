/*
 * Prepares pixels for texture filtering and writes them as PNG into memory through libpng.
 * EncodePng checks the size, picks RGB or RGBA, packs the rows and lets WritePng drive the
 * library, whose output comes back through Append and whose errors come back through OnError. Both
 * callbacks reach the same Writer, which lives on EncodePng's stack for as long as the libpng
 * structures do. BleedIntoTransparent is a separate step, to be run before encoding.
 */
#include "content/art/PngEncoder.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstddef>
#include <utility>

namespace {

constexpr int kChannels = 4;
constexpr std::uint8_t kOpaque = 255;

struct Writer {
    std::vector<std::uint8_t>* out = nullptr;
    std::string message;
};

// libpng hands over the file in pieces, in order; each is added to the end of the caller's vector.
void Append(png_structp png, png_bytep data, png_size_t length) {
    auto* writer = static_cast<Writer*>(png_get_io_ptr(png));
    writer->out->insert(writer->out->end(), data, data + length);
}

// Memory needs no flushing, but a function must be given: with none, libpng falls back on its own
// flush, which expects a stdio file.
void Flush(png_structp) {}

// libpng requires that an error handler does not return. The message is saved first, then control
// jumps to the setjmp in WritePng.
void OnError(png_structp png, png_const_charp message) {
    auto* writer = static_cast<Writer*>(png_get_error_ptr(png));
    writer->message = message;
    png_longjmp(png, 1);
}

// Keeps warnings quiet; libpng's default handler prints them.
void OnWarning(png_structp, png_const_charp) {}

bool AllOpaque(const RgbaPicture& picture) {
    // Alpha is the fourth byte of each pixel, at 3, 7, 11 and so on.
    for (std::size_t i = 3; i < picture.pixels.size(); i += kChannels) {
        if (picture.pixels[i] != kOpaque) {
            return false;
        }
    }
    return true;
}

// The rows to hand to libpng, dropping alpha when `rgb`.
std::vector<std::uint8_t> PackRows(const RgbaPicture& picture, bool rgb) {
    if (!rgb) {
        return picture.pixels;
    }
    std::vector<std::uint8_t> packed;
    // Three bytes are kept of every four, so 8 bytes of input make 6.
    packed.reserve(picture.pixels.size() / kChannels * 3);
    for (std::size_t i = 0; i < picture.pixels.size(); i += kChannels) {
        packed.insert(packed.end(), picture.pixels.begin() + static_cast<std::ptrdiff_t>(i),
                      picture.pixels.begin() + static_cast<std::ptrdiff_t>(i + 3));
    }
    return packed;
}

// `rows` belongs to the caller, so that a jump out of libpng passes over no local object with a
// destructor.
bool WritePng(png_structp png, png_infop info, const RgbaPicture& picture, bool rgb,
              std::vector<std::uint8_t>& rows) {
    // Returns 0 when first called; a second return, with 1, means OnError has jumped here.
    if (setjmp(png_jmpbuf(png)) != 0) {
        return false;
    }
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width), static_cast<png_uint_32>(picture.height),
                 8, rgb ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 9);
    png_write_info(png, info);
    const std::size_t rowBytes = static_cast<std::size_t>(picture.width) * (rgb ? 3 : kChannels);
    for (int y = 0; y < picture.height; ++y) {
        png_write_row(png, rows.data() + rowBytes * static_cast<std::size_t>(y));
    }
    png_write_end(png, info);
    return true;
}

}  // namespace

void BleedIntoTransparent(RgbaPicture& picture) {
    const int w = picture.width;
    const int h = picture.height;
    std::vector<std::uint8_t>& px = picture.pixels;
    const auto at = [w](int x, int y) {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + x;
    };
    // 0 not yet coloured, 1 coloured, 2 waiting in the next ring.
    std::vector<std::uint8_t> state(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    // Any alpha above 0 counts as coloured, so faint edge pixels spread their colour too and are
    // never changed.
    for (std::size_t i = 0; i < state.size(); ++i) {
        state[i] = px[i * kChannels + 3] != 0 ? 1 : 0;
    }

    auto queueNeighbours = [&](int x, int y, std::vector<std::pair<int, int>>& ring) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = x + dx;
                const int ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= w || ny >= h || state[at(nx, ny)] != 0) {
                    continue;
                }
                // Marking the pixel as soon as it is queued keeps it from entering a ring twice
                // through another neighbour.
                state[at(nx, ny)] = 2;
                ring.emplace_back(nx, ny);
            }
        }
    };
    std::vector<std::pair<int, int>> ring;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (state[at(x, y)] == 1) {
                queueNeighbours(x, y, ring);
            }
        }
    }
    // Grow the coloured area one ring of pixels at a time; each pixel of a ring averages its
    // neighbours coloured by the rings before it.
    std::vector<std::pair<int, int>> next;
    while (!ring.empty()) {
        for (auto [x, y] : ring) {
            std::array<int, 3> sum{};
            int count = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    // Pixels of the current ring are still marked 2 and do not count, so the order
                    // within a ring does not affect the result.
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h || state[at(nx, ny)] != 1) {
                        continue;
                    }
                    for (std::size_t c = 0; c < 3; ++c) {
                        sum[c] += px[at(nx, ny) * kChannels + c];
                    }
                    ++count;
                }
            }
            // Adding half the count rounds to nearest: a sum of 301 over 2 pixels gives 302 / 2 =
            // 151, not 150. Alpha is left alone.
            for (std::size_t c = 0; c < 3; ++c) {
                px[at(x, y) * kChannels + c] =
                    static_cast<std::uint8_t>((sum[c] + count / 2) / std::max(count, 1));
            }
        }
        next.clear();
        // The ring is marked coloured only once all of it has been averaged, or its first pixels
        // would feed the later ones.
        for (auto [x, y] : ring) {
            state[at(x, y)] = 1;
        }
        for (auto [x, y] : ring) {
            queueNeighbours(x, y, next);
        }
        ring.swap(next);
    }
}

bool EncodePng(const RgbaPicture& picture, std::vector<std::uint8_t>& out, std::string& error) {
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.pixels.size() !=
            static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * kChannels) {
        error = "a picture of no size, or whose pixels do not match its size";
        return false;
    }
    // Emptied only after the size check; if libpng fails midway, part of a file may remain in it.
    out.clear();
    Writer writer{&out, {}};
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &writer, OnError, OnWarning);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    // Covers failure of either structure; the destroy call accepts a null `png`.
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        error = "libpng could not start";
        return false;
    }
    png_set_write_fn(png, &writer, Append, Flush);
    const bool rgb = AllOpaque(picture);
    std::vector<std::uint8_t> rows = PackRows(picture, rgb);
    const bool ok = WritePng(png, info, picture, rgb, rows);
    png_destroy_write_struct(&png, &info);
    if (!ok) {
        error = "libpng: " + writer.message;
    }
    return ok;
}
