// PNG decoding: the engine's decoder against libpng on the same pictures, both producing 8-bit RGBA.
#include <benchmark/benchmark.h>
#include <png.h>

#include <cmath>
#include <csetjmp>
#include <optional>
#include <random>
#include <vector>

#include "commonSrc/image/KxRawPngDecoder.h"
#include "tests/image/PngOracle.h"

namespace {

// Each benchmark builds one of five pictures in memory with libpng, outside the timed loop, and
// then decodes those same bytes over and over. The benchmark's argument is an index into the
// picture table, which sets the size, the colour type and the interlacing. Making a picture is
// deterministic, so both decoders are timed on identical files. The writer callbacks collect
// libpng's output in a vector and turn its errors into a jump back to the encoder.
struct Picture {
    const char* name;
    std::uint32_t width;
    std::uint32_t height;
    int colourType;
    bool interlaced;
};
constexpr Picture kPictures[] = {
    {"rgba 512x512", 512, 512, PNG_COLOR_TYPE_RGBA, false},
    {"rgb 1024x512", 1024, 512, PNG_COLOR_TYPE_RGB, false},
    {"grey 512x512", 512, 512, PNG_COLOR_TYPE_GRAY, false},
    {"palette 512x512", 512, 512, PNG_COLOR_TYPE_PALETTE, false},
    {"rgba 512x512 interlaced", 512, 512, PNG_COLOR_TYPE_RGBA, true},
};

void Quiet(png_structp, png_const_charp) {}
// libpng requires that an error handler never returns, so this jumps to the setjmp point in
// MakePicture, which frees the writer and gives back an empty file.
void Fail(png_structp png, png_const_charp) { png_longjmp(png, 1); }

void Append(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}
// The stream is a vector, not a FILE. With a null flush function libpng would fall back to its
// stdio flush and treat the vector as a FILE.
void NoFlush(png_structp) {}

// A texture-like picture: smooth shading with edges and a little grain, written by libpng with its
// default filters and compression.
std::vector<std::uint8_t> MakePicture(const Picture& picture) {
    const int channels = picture.colourType == PNG_COLOR_TYPE_RGBA  ? 4
                         : picture.colourType == PNG_COLOR_TYPE_RGB ? 3
                                                                    : 1;
    // The fixed seed gives the same grain on every call, so the two benchmarks compress the same
    // samples.
    std::mt19937 random(42);
    std::vector<std::uint8_t> samples(std::size_t{picture.width} * picture.height * channels);
    for (std::uint32_t y = 0; y < picture.height; ++y) {
        for (std::uint32_t x = 0; x < picture.width; ++x) {
            for (int c = 0; c < channels; ++c) {
                const double shade = 127.0 + 100.0 * std::sin((x * (c + 1)) / 37.0) * std::cos(y / 23.0);
                const int stripe = ((x / 16 + y / 16) % 2) * 30;
                const int grain = static_cast<int>(random() % 9);
                // Shade runs from 27 to 227, the stripe adds 0 or 30 and the grain 0 to 8, so the
                // sum can reach 265 and needs the clamp below.
                int value = static_cast<int>(shade) + stripe + grain;
                if (picture.colourType == PNG_COLOR_TYPE_PALETTE) value /= 4;  // 64 entries
                samples[(std::size_t{y} * picture.width + x) * channels + c] =
                    static_cast<std::uint8_t>(std::clamp(value, 0, 255));
            }
        }
    }
    // These are static because a longjmp out of libpng skips destructors and leaves changed
    // automatic variables indeterminate. As they outlive the call, the file must be emptied before
    // each picture.
    static std::vector<std::uint8_t> file;
    static std::vector<png_bytep> rows;
    static std::vector<png_color> palette;
    file.clear();
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, Quiet);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &file, Append, NoFlush);
    png_set_IHDR(png, info, picture.width, picture.height, 8, picture.colourType,
                 picture.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (picture.colourType == PNG_COLOR_TYPE_PALETTE) {
        // All 256 entries are filled, so any sample byte is a valid index. The casts keep the low
        // byte: entry 10 is (40, 245, 70), and red wraps to 0 at entry 64.
        palette.resize(256);
        for (int i = 0; i < 256; ++i) {
            palette[static_cast<std::size_t>(i)] = {
                static_cast<png_byte>(i * 4), static_cast<png_byte>(255 - i), static_cast<png_byte>(i * 7)};
        }
        png_set_PLTE(png, info, palette.data(), 256);
    }
    png_write_info(png, info);
    // The rows point into samples, which must stay unchanged until the image is written. libpng
    // gets all of them at once because an interlaced picture goes over the rows in several passes.
    rows.resize(picture.height);
    for (std::uint32_t y = 0; y < picture.height; ++y) {
        rows[y] = samples.data() + std::size_t{y} * picture.width * channels;
    }
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return file;
}

void BM_PngEngineDecoder(benchmark::State& state) {
    const Picture& picture = kPictures[state.range(0)];
    const std::vector<std::uint8_t> file = MakePicture(picture);
    for (auto _ : state) {
        // A new decoder per iteration puts its construction and destruction inside the measured
        // time.
        KxRawPngDecoder decoder(nullptr);
        if (!decoder.Decode(file)) state.SkipWithError("the engine's decoder refused the picture");
        benchmark::DoNotOptimize(decoder.GetData());
    }
    state.SetLabel(picture.name);
    // Throughput counts decoded RGBA bytes, not file bytes, so colour types compare directly:
    // 512x512 is 1,048,576 bytes even for grey.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * picture.width * picture.height *
                            4);
}

void BM_PngLibpng(benchmark::State& state) {
    const Picture& picture = kPictures[state.range(0)];
    const std::vector<std::uint8_t> file = MakePicture(picture);
    for (auto _ : state) {
        const std::optional<std::vector<std::uint8_t>> pixels = DecodeWithLibpng(file);
        if (!pixels) state.SkipWithError("libpng refused the picture");
        benchmark::DoNotOptimize(pixels);
    }
    state.SetLabel(picture.name);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * picture.width * picture.height *
                            4);
}

}  // namespace

// The range includes both ends, giving indices 0 to 4. It must follow the length of kPictures.
BENCHMARK(BM_PngEngineDecoder)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PngLibpng)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
