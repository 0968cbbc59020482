/*
 * Feeds hand-written model texts and synthetic TGA files to the two demo decoders and checks that
 * each gives back either a complete result or an empty optional. The model tests start from one
 * valid text, then shorten it or swap in faulty ones; the picture tests build their files with a
 * helper that writes whatever header it is told to. Both lists of refusals are followed by a valid
 * input, so a decoder that refuses everything cannot pass.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "commonSrc/extras/BumpModel.h"
#include "commonSrc/extras/DemoTga.h"

namespace {

using bump_demo::DecodeDemoTga;
using bump_demo::Model;
using bump_demo::ParseModelFile;
using bump_demo::VertexField;

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// Three vertices of position, first texture coordinates and colour; one plain element and one under
// a matrix. Keywords in mixed case, values with and without "0x", commas as separators.
constexpr std::string_view kModel =
    "NumVertices = 3\n"
    "format = vertex TexCoord0 COLOR\n"
    "{\n"
    "  0x00010000 -0x8000 0   0x4000 0xFFFF   10000 0x20000 0x30000 0x40000\n"
    "  0 0 0   0 0   0 0 0 0\n"
    "  1,2,3, 4,5, 6,7,8,9\n"
    "}\n"
    "numdrawelements = 2\n"
    "elementcount = 3 { 0 1 2 }\n"
    "ModelViewMatrix { 10000 0 0 0  0 10000 0 0  0 0 10000 0  0 0 -50000 10000 }\n"
    "elementcount=6{2 1 0 0 1 2}";

// Each vertex takes 3 + 2 + 4 = 9 values, shared out in the order of the format line. Values are
// hexadecimal with or without "0x": the colour "10000" must come back as 0x10000, not as ten
// thousand.
TEST(BumpModelFile, ReadsVerticesInTheFormatsOrderAndTheDrawElements) {
    const std::optional<Model> model = ParseModelFile(Bytes(kModel));
    ASSERT_TRUE(model.has_value());
    EXPECT_EQ(model->vertexCount, 3);
    EXPECT_EQ(model->format, (std::vector<VertexField>{VertexField::kVertex, VertexField::kTexCoord0,
                                                       VertexField::kColour}));
    ASSERT_EQ(model->positions.size(), 3u);
    EXPECT_EQ(model->positions[0].x, 0x10000);
    EXPECT_EQ(model->positions[0].y, -0x8000);
    EXPECT_EQ(model->texCoords0[0].u, 0x4000);
    EXPECT_EQ(model->texCoords0[0].v, 0xFFFF);
    EXPECT_EQ(model->colours[0][0], 0x10000);
    EXPECT_EQ(model->colours[0][3], 0x40000);
    EXPECT_EQ(model->positions[2].z, 3);
    EXPECT_EQ(model->colours[2][3], 9);
    // A field that the format line does not name leaves its array empty instead of filled with
    // zeros.
    EXPECT_TRUE(model->normals.empty());
    EXPECT_FALSE(model->Has(VertexField::kNormal));

    ASSERT_EQ(model->elements.size(), 2u);
    // The matrix belongs to the element written after it, so the first element must stay without
    // one.
    EXPECT_FALSE(model->elements[0].hasMatrix);
    EXPECT_EQ(model->elements[0].indices, (std::vector<std::uint16_t>{0, 1, 2}));
    EXPECT_TRUE(model->elements[1].hasMatrix);
    EXPECT_EQ(model->elements[1].matrix[0], 0x10000);
    // The sixteen numbers keep their order in the file: entry 14 is the third number of the last
    // group of four, "-50000", read as hexadecimal.
    EXPECT_EQ(model->elements[1].matrix[14], -0x50000);
    EXPECT_EQ(model->elements[1].indices.size(), 6u);
}

// Cuts the model at each length from 0 to one byte short of the whole. This works because kModel
// ends with its closing brace: with a line feed after it, the longest cut would be the complete
// model, which parses, and the test would fail.
TEST(BumpModelFile, EveryShortenedFileFails) {
    for (std::size_t length = 0; length < kModel.size(); ++length) {
        EXPECT_FALSE(ParseModelFile(Bytes(kModel.substr(0, length))).has_value()) << length;
    }
}

TEST(BumpModelFile, RefusesWhatTheFormatDoesNotAllow) {
    struct Case {
        const char* name;
        std::string file;
    };
    // Index 0 exists as soon as there is one vertex, so this ending gives no reason to refuse a
    // one-vertex model.
    const std::string tail = "numdrawelements = 1 elementcount = 3 { 0 0 0 }";
    // Read as decimal, 4294967297 is 2^32 + 1 and would wrap to 1, matching the single vertex that
    // follows, so only an overflow check can refuse that file. Likewise 123456789 needs more than
    // 32 bits as hexadecimal. The garbage text gives its length, 6, because it begins with a zero
    // byte that would otherwise end it at once.
    const std::vector<Case> cases{
        {"no vertices", "numvertices = 0 format = VERTEX { } " + tail},
        {"too many vertices", "numvertices = 65537 format = VERTEX { 0 0 0 } " + tail},
        {"a field twice", "numvertices = 1 format = VERTEX VERTEX { 0 0 0 0 0 0 } " + tail},
        {"an unknown field", "numvertices = 1 format = VERTEX WEIGHT { 0 0 0 0 } " + tail},
        {"no position", "numvertices = 1 format = NORMAL { 0 0 0 } " + tail},
        {"a value that is not hex", "numvertices = 1 format = VERTEX { 0 0 0x1G } " + tail},
        {"a value of nine digits", "numvertices = 1 format = VERTEX { 0 0 123456789 } " + tail},
        {"fewer values than vertices", "numvertices = 2 format = VERTEX { 0 0 0 } " + tail},
        {"an index beyond the vertices",
         "numvertices = 1 format = VERTEX { 0 0 0 } "
         "numdrawelements = 1 elementcount = 3 { 0 1 0 }"},
        {"a count beyond 32 bits", "numvertices = 4294967297 format = VERTEX { 0 0 0 } " + tail},
        {"fewer indices than counted",
         "numvertices = 1 format = VERTEX { 0 0 0 } "
         "numdrawelements = 1 elementcount = 4 { 0 0 0 }"},
        {"fewer elements than counted",
         "numvertices = 1 format = VERTEX { 0 0 0 } numdrawelements = 2 "
         "elementcount = 3 { 0 0 0 }"},
        {"a short matrix",
         "numvertices = 1 format = VERTEX { 0 0 0 } numdrawelements = 1 "
         "modelviewmatrix { 0 0 0 } elementcount = 3 { 0 0 0 }"},
        {"garbage", std::string("\x00\xff{}=\x7f", 6)},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(ParseModelFile(Bytes(c.file)).has_value()) << c.name;
    }
    // The same pieces without a fault must parse, which ties the refusals above to what each case
    // changed.
    EXPECT_TRUE(ParseModelFile(Bytes("numvertices = 1 format = VERTEX { 0 0 0 } " + tail)).has_value());
}

// Builds an 18-byte header followed by pixel bytes that count up from 0, so a decoded byte tells
// where in the file it came from. Width and height are stored low byte first: 1601 is 0x0641,
// giving 0x41 then 0x06. The number of pixel bytes is independent of the size, which allows files
// that are too short.
std::vector<std::uint8_t> Tga(std::uint8_t type, int width, int height, int bits, std::size_t pixelBytes) {
    std::vector<std::uint8_t> file(18, 0);
    file[2] = type;
    file[12] = static_cast<std::uint8_t>(width);
    file[13] = static_cast<std::uint8_t>(width >> 8);
    file[14] = static_cast<std::uint8_t>(height);
    file[15] = static_cast<std::uint8_t>(height >> 8);
    file[16] = static_cast<std::uint8_t>(bits);
    for (std::size_t i = 0; i < pixelBytes; ++i) {
        file.push_back(static_cast<std::uint8_t>(i));
    }
    return file;
}

// The three file bytes 0, 1, 2 come out as 2, 1, 0; with 32 bits the fourth byte keeps its place.
// Both pictures have a single row, so row order plays no part here.
TEST(DemoTga, DecodesTrueColourSwappingBlueAndRed) {
    const std::optional<bump_demo::DemoPicture> rgb = DecodeDemoTga(Tga(2, 2, 1, 24, 6));
    ASSERT_TRUE(rgb.has_value());
    EXPECT_EQ(rgb->width, 2);
    EXPECT_EQ(rgb->bytesPerPixel, 3);
    EXPECT_EQ(rgb->pixels, (std::vector<std::uint8_t>{2, 1, 0, 5, 4, 3}));

    const std::optional<bump_demo::DemoPicture> rgba = DecodeDemoTga(Tga(2, 1, 1, 32, 4));
    ASSERT_TRUE(rgba.has_value());
    EXPECT_EQ(rgba->pixels, (std::vector<std::uint8_t>{2, 1, 0, 3}));
}

TEST(DemoTga, RefusesEveryOtherKindOfFile) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> file;
    };
    // The oversized pictures carry all their pixel bytes, so missing data cannot be why they are
    // refused. The one cut short has 11 of the 2 * 2 * 3 = 12 bytes it needs.
    std::vector<Case> cases{
        {"run-length coded", Tga(10, 1, 1, 24, 3)},
        {"colour-mapped", Tga(1, 1, 1, 24, 3)},
        {"16 bits", Tga(2, 1, 1, 16, 2)},
        {"no width", Tga(2, 0, 1, 24, 0)},
        {"no height", Tga(2, 1, 0, 24, 0)},
        {"too wide", Tga(2, 1601, 1, 24, std::size_t{1601} * 3)},
        {"too high", Tga(2, 1, 1201, 24, std::size_t{1201} * 3)},
        {"pixels cut short", Tga(2, 2, 2, 24, 11)},
        {"header cut short", std::vector<std::uint8_t>(17, 0)},
    };
    // Tga() leaves header bytes 0 and 1 at zero, so these two cases set them afterwards.
    Case withId{"an image id", Tga(2, 1, 1, 24, 3)};
    withId.file[0] = 1;
    cases.push_back(withId);
    Case withMap{"a colour map", Tga(2, 1, 1, 24, 3)};
    withMap.file[1] = 1;
    cases.push_back(withMap);
    for (const Case& c : cases) {
        EXPECT_FALSE(DecodeDemoTga(c.file).has_value()) << c.name;
    }
    // The limits are inclusive: 1600 by 1200 passes, while one more in either direction is refused
    // above.
    EXPECT_TRUE(DecodeDemoTga(Tga(2, 1600, 1200, 24, std::size_t{1600} * 1200 * 3)).has_value());
}

}  // namespace
