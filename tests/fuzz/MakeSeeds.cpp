// Writes starting inputs for the fuzz targets: valid archives, packed streams, PNG and TGA files
// of every kind the decoders accept, and a few they refuse. Usage: orv_fuzz_seeds <directory>.
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/formats/A3dWriter.h"
#include "content/formats/AniWriter.h"
#include "content/formats/ArchiveWriter.h"
#include "content/formats/BvcWriter.h"
#include "content/formats/CamWriter.h"
#include "content/formats/Compress.h"
#include "content/formats/M3dWriter.h"
#include "content/formats/PivWriter.h"
#include "tests/image/PngOracle.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Creates the folder and its parents on demand, so a new target needs no setup. A file of the same
// name is replaced, which lets the seeds be written again over an earlier set.
void Save(const std::filesystem::path& folder, const std::string& name, const Bytes& bytes) {
    std::filesystem::create_directories(folder);
    std::ofstream out(folder / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Bytes Text(const std::string& text) { return {text.begin(), text.end()}; }

// Puts an 18-byte TGA header before the data: type at byte 2, width at 12 and height at 14, both
// low byte first, depth at 16. The data is copied unchecked, so the caller must pass as many pixel
// bytes as the size and depth call for.
Bytes Tga(std::uint8_t type, std::uint16_t width, std::uint16_t height, std::uint8_t depth,
          const Bytes& data) {
    Bytes file = {0, 0, type, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    file.insert(file.end(),
                {static_cast<std::uint8_t>(width), static_cast<std::uint8_t>(width >> 8),
                 static_cast<std::uint8_t>(height), static_cast<std::uint8_t>(height >> 8), depth, 0});
    file.insert(file.end(), data.begin(), data.end());
    return file;
}

// One small file of each animation kind, with every optional part present.
void SaveAnimationSeeds(const std::filesystem::path& out) {
    std::string error;
    A3dClip bend;
    bend.name = "bend";
    bend.frameCount = 20;
    A3dTrack root;
    // Keys stop at frame 19, the last of 20 counted from 0.
    root.eulerKeys = {{0, {0, 0, 0}}, {10, {10, -20, 170}}, {19, {0, 90, -170}}};
    root.translationKeys = {{0, {0, 0, 0}}, {19, {1, 0, 0}}};
    root.scaleKeys = {{0, {1, 1, 1}}, {5, {2, 1, 0.5}}};
    A3dTrack elbow;
    elbow.boneId = 1;
    elbow.eulerKeys = {{0, {0, 0, 45}}};
    bend.tracks = {root, elbow};
    bend.tags = {{4, "step"}};
    Bytes a3d;
    WriteA3d(bend, a3d, error);
    Save(out / "a3d", "euler", a3d);
    // The same clip again with its rotations as quaternions. The Euler keys go first, so that a
    // track holds one kind of rotation; the translation and scale keys stay. The second key has
    // unit length: 0.6 squared plus 0.8 squared is 1.
    for (A3dTrack& track : bend.tracks) {
        track.eulerKeys.clear();
        track.quaternionKeys = {{0, {0, 0, 0, 1}}, {12, {0, 0.6, 0, 0.8}}};
    }
    // Emptied so that nothing of the Euler file can end up in the quaternion one.
    a3d.clear();
    WriteA3d(bend, a3d, error);
    Save(out / "a3d", "quaternion", a3d);

    // The three tracks have two keys, one key and none, so a reader meets a track to interpolate,
    // a constant one and an empty one.
    PivClip spin{"spin",
                 10,
                 11,
                 {{5, {{0, {0, 0, 0}, {0, 0, -10}, {1, 1, 1}}, {10, {10, 0, -2}, {0, 90, 10}, {2, 1, 0.5}}}},
                  {9, {{3, {1, 2, 3}, {0, 0, 0}, {1, 1, 1}}}},
                  {2, {}}}};
    Bytes piv;
    WritePiv(spin, piv, error);
    Save(out / "piv", "spin", piv);

    AniClip glow;
    glow.name = "glow";
    // Key lists of different lengths are mixed on purpose of coverage: the second colour entry
    // below leaves both its lists empty.
    glow.texCoords = {
        {1, "scroll", {{{0, {0, 0}}, {1, {1, 1}}}, {{3, {0.5, 0.5}}}}, {{0, 1, true}, {10, 2, false}}}};
    glow.colours = {{1, "flash", {{{0, {1, 0, 0, 1}}}}, {{2, 1, false}}}, {4, "none", {}, {}}};
    glow.positions = {
        {4, "lift", {{{0, {0, 1.5, 0}}}, {{4, {1, 1, 1}}}}, {{0, 1, true}, {8, 2, true}, {9, 0, false}}}};
    Bytes ani;
    WriteAni(glow, ani, error);
    Save(out / "ani", "glow", ani);

    // The middle key leaves out the last value, which its neighbours give as 35 and 20, so the
    // path also has a key without it.
    CamPath orbit{"orbit",
                  30,
                  {{0, {0, 2, -10}, {0, 1, 0}, {0, 1, 0}, 35.0},
                   {30, {10, 2, 0}, {0, 1, 0}, {0, 1, 0}, {}},
                   {59, {0, 4, 10}, {0, 1, 0}, {0, 1, 0}, 20.0}}};
    Bytes cam;
    WriteCam(orbit, cam, error);
    Save(out / "cam", "orbit", cam);
}

}  // namespace

// Returns 2 unless given exactly one argument. The subfolders written here carry the same names as
// the folders in the replay test's target table, so keep the two in step.
int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const std::filesystem::path out = argv[1];

    const Bytes sample = Text("bowler,bat,ball\r\nstumps 3\r\nmid-on mid-off cover point\r\n");
    Save(out / "packed", "order0", Compress(sample, false));
    Save(out / "packed", "order1", Compress(sample, true));
    // 600 equal bytes give the packer one long repeat, which the short text above does not have.
    Save(out / "packed", "runs", Compress(Bytes(600, 'a'), true));

    Bytes archive;
    std::string error;
    // Covers the three packings and an entry of no bytes. The contents do not match the
    // extensions: b.m3d holds the sample text, so these entries exercise the archive and not the
    // model or image readers.
    BuildArchive(std::vector<ArchiveEntry>{{1, "a.txt", sample, EntryPacking::kStored},
                                           {2, "b.m3d", sample, EntryPacking::kPackedOrder1},
                                           {3, "c.ani", Bytes(300, 7), EntryPacking::kPackedOrder0},
                                           {4, "d.png", {}, EntryPacking::kStored}},
                 archive, error);
    Save(out / "archive", "mixed", archive);
    // An archive without entries, the smallest that BuildArchive is asked for here.
    BuildArchive(std::vector<ArchiveEntry>{}, archive, error);
    Save(out / "archive", "empty", archive);

    struct Format {
        std::uint32_t colourType;
        std::uint32_t bitDepth;
    };
    // Pairs of PNG colour type and bit depth. Ten formats, each with and without interlacing and
    // at two levels, give 40 files, png0 to png39. A file's number is four times the format's
    // index, plus 2 if interlaced, plus 1 for level 9, so {3, 4} at index 4 starts at png16. Add
    // formats at the end to keep the numbers.
    const Format formats[] = {{0, 1}, {0, 8}, {2, 8}, {2, 16}, {3, 4},
                              {3, 8}, {4, 8}, {6, 8}, {0, 16}, {3, 2}};
    int count = 0;
    for (const Format format : formats) {
        for (const bool interlaced : {false, true}) {
            for (const int level : {0, 9}) {
                PngRecipe recipe;
                recipe.width = 9;
                recipe.height = 7;
                recipe.colourType = format.colourType;
                recipe.bitDepth = format.bitDepth;
                recipe.interlaced = interlaced;
                recipe.level = level;
                // In zlib, level 0 stores the data uncompressed and Z_FIXED rules out dynamic
                // Huffman codes, while the default strategy leaves the choice to zlib. The mix is
                // meant to vary the kinds of deflate block.
                recipe.strategy = level == 9 && interlaced ? Z_FIXED : Z_DEFAULT_STRATEGY;
                recipe.fewValues = true;
                // For a palette image these are alpha values by palette index: entry 0 is clear, 1
                // partly so, 2 opaque.
                if (format.colourType == 3) recipe.transparency = {0, 100, 255};
                // For a truecolour image the six bytes are one colour as three 16-bit samples,
                // high byte first: red 0, green 17, blue 200. Pixels of that colour count as
                // transparent.
                if (format.colourType == 2 && format.bitDepth == 8)
                    recipe.transparency = {0, 0, 0, 17, 0, 200};
                Save(out / "png", "png" + std::to_string(count++), MakePng(recipe));
            }
        }
    }

    // 2 x 2 pixels of 3 bytes make the 12 bytes.
    Save(out / "tga", "rgb", Tga(2, 2, 2, 24, Bytes(12, 9)));
    // A packet's high bit marks a run and its low seven bits hold the pixel count less one. 0x83
    // repeats one 4-byte pixel four times and 0x03 is followed by four literal pixels, which
    // together fill the 8 pixels of 4 x 2.
    Save(out / "tga", "rgba-rle",
         Tga(10, 4, 2, 32, {0x83, 1, 2, 3, 4, 0x03, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
    // 0x87 is a run of eight, so the single value 5 fills the whole row.
    Save(out / "tga", "grey-rle", Tga(11, 8, 1, 8, {0x87, 5}));
    Save(out / "tga", "words", Tga(2, 3, 1, 16, Bytes(6, 0x42)));
    // 256 palette entries of three bytes come first, then one index byte for each of the 2 x 2
    // pixels.
    Bytes mapped(768, 3);
    mapped.insert(mapped.end(), {0, 1, 2, 3});
    Save(out / "tga", "mapped", Tga(1, 2, 2, 8, mapped));

    M3dModel model;
    M3dMesh mesh;
    mesh.name = "arm";
    // Positions, normals, colours and texture coordinates have three entries each, one for each
    // corner of the triangle below.
    mesh.positions = {{0, 0, 0}, {0.1, 1.7, -0.3}, {-2.5, 0.25, 1.0}};
    mesh.normals = {{0, 1, 0}, {0.6, 0, -0.8}, {-1, 0, 0}};
    mesh.colours = {{1, 0.5, 0, 1}, {0, 0, 1, 0.5}, {0.2, 0.4, 0.6, 1}};
    mesh.texCoords = {{0, 1}, {0.5, 0.25}, {1, 0}};
    mesh.triangles = {{0, 1, 2}};
    mesh.vertexAnimations = {"glow"};
    mesh.pivotAnimations = {"spin"};
    // The same mesh twice, so the file also has two meshes of one name.
    model.meshes = {mesh, mesh};
    model.materials.push_back({0, {1, 1, 1, 1}, "arm.png"});
    Bytes m3d;
    WriteM3d(model, m3d, error);
    Save(out / "m3d", "plain", m3d);
    // The plain model is reused with bones added. The skin has three entries, as many as the mesh
    // has positions; the first leaves its optional value unset, the others give it.
    model.skinned = true;
    model.skeleton = {{0, 0, "shoulder"}, {1, 0, "elbow"}, {2, 1, "wrist"}};
    model.skin = {{0, std::nullopt, 1.0}, {1, 2, 0.25}, {2, 0, 0.5}};
    m3d.clear();
    WriteM3d(model, m3d, error);
    Save(out / "m3d", "skinned", m3d);
    // FuzzBvc reads a three-vertex mesh of three bones, with both smoothing arrays, from these two bytes.
    Bytes bvc = {3, 0xC3};
    // The middle of the three lists is empty and the last has two entries of 0.5, so vertices with
    // none, one and several are covered.
    WriteBvc(BvcMesh{"arm", {{{0, 1.0, {0.5, -0.25, 3}}}, {}, {{1, 0.5, {0, 0, 0}}, {2, 0.5, {1, 1, 1}}}}}, 3,
             bvc, error);
    Save(out / "bvc", "arm", bvc);
    SaveAnimationSeeds(out);
    return 0;
}
