// The .m3d reader: field conversions, the ways the mesh section ends, the skin section, and
// refusal of every malformed count and index.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commonSrc/scene/M3dReader.h"
#include "tests/scene/M3dFixture.h"

namespace {

using namespace m3d_fixture;

// Builds small model files byte by byte with a FieldWriter, hands them to ReadM3d, and checks
// either the filled M3dContents or the refusal with its error text. OneTriangleModel and
// SkinnedModel supply loadable files, which the refusal tests then damage through an argument, a
// changed byte or a shorter length; other tests write their records by hand to reach one rule. The
// writing order is the file format: header, mesh records, material count and materials, then skin
// rows and bones when the header's flags ask for them. A field written out of order shifts
// whatever is read after it.
std::vector<std::uint8_t> OneTriangleModel(std::uint8_t major = 2, std::uint8_t minor = 0) {
    std::vector<std::uint8_t> bytes;
    FieldWriter w(bytes);
    Header(w, major, minor, 0, 1);
    PlainTriangle(w, 5, "hull", 3);
    w.U32(1);
    MaterialRecord(w, 3, "hull.png");
    return bytes;
}

TEST(M3dReader, RefusesEveryVersionButTwoZero) {
    // The pairs lie around 2.0 on both sides, and 0.2 is 2.0 with its two bytes swapped, so a
    // reader that mixed up major and minor would be caught too.
    for (const auto& [major, minor] : {std::pair{2, 1}, std::pair{1, 0}, std::pair{3, 0}, std::pair{0, 2}}) {
        M3dContents contents;
        std::string error;
        EXPECT_FALSE(
            ReadM3d(OneTriangleModel(static_cast<std::uint8_t>(major), static_cast<std::uint8_t>(minor)), 0,
                    contents, error))
            << major << "." << minor;
        EXPECT_NE(error.find("version"), std::string::npos) << error;
        // back() on an empty log is undefined, so the test must stop here if nothing was logged.
        ASSERT_FALSE(contents.log.empty());
        // The refusal has to be the last line logged, which means that reading stops at the
        // version and adds nothing after it.
        EXPECT_EQ(contents.log.back(),
                  "> ERROR: This model file version doesn't match version expected by game! Aborting.\n");
    }
    M3dContents contents;
    std::string error;
    EXPECT_TRUE(ReadM3d(OneTriangleModel(), 0, contents, error)) << error;
}

TEST(M3dReader, ConvertsStoredFieldsToFixedPoint) {
    std::vector<std::uint8_t> bytes;
    FieldWriter w(bytes);
    Header(w, 2, 0, 0, 1);
    // The angle is stored as a fraction of a half turn: -16384 / 32768 * 180 = -90, the rotation
    // expected below.
    RecordStart(w, 7, "ball", -16384, 255);
    // One word carries both the attribute bits and the blend mode. The mode sits from bit 28
    // upward, so 3u << 28 must come back as blendMode 3 without disturbing the flags.
    w.U32(kAttrNormals | kAttrTexCoords | kAttrColours | (3u << 28));
    w.U16(1);
    w.I32(2);
    for (int v = 0; v < 2; ++v) {
        // Positions are stored as full 16.16 words and taken unchanged: 0x18000 is 1.5 and -0x8000
        // is -0.5. The third one is the vertex number, so that a mix-up between vertices would
        // show.
        w.I32(0x18000);
        w.I32(-0x8000);
        w.I32(v);
        w.I16(16384);  // stored halved: 0.5 in 16.16
        w.I16(-16384);
        w.I16(0);
        for (std::uint8_t c : {10, 20, 30})
            w.U8(c);  // no alpha byte
        w.U8(255);
        w.U8(7);
    }
    // A face count of zero is legal, even for a mesh with vertices.
    w.I16(0);
    RecordEnd(w, 42);
    w.U32(0);

    M3dContents contents;
    std::string error;
    ASSERT_TRUE(ReadM3d(bytes, 0, contents, error)) << error;
    ASSERT_EQ(contents.meshes.size(), 1u);
    const Mesh& mesh = *contents.meshes[0];
    EXPECT_EQ(mesh.meshId, 7);
    EXPECT_EQ(mesh.name, "ball");
    EXPECT_EQ(mesh.fileStrings, std::vector<std::string>{"kept"});
    // Translation and rotation come out in 16.16, so 3 * 65536 is three units and -90 * 65536 is
    // ninety degrees backwards.
    EXPECT_EQ(mesh.fileTranslation[2], 3 * 65536);
    EXPECT_EQ(mesh.fileRotation[0], -90 * 65536);
    EXPECT_EQ(mesh.fileScale[1], 65535);
    EXPECT_EQ(mesh.blendMode, 3);
    EXPECT_EQ(mesh.noCull, 1);
    EXPECT_EQ(mesh.attributeFlags, kMeshNormals | kMeshTexCoords | kMeshColours);
    // The file has no alpha byte, so hasAlpha stays false, yet each colour still has a fourth
    // component. It is filled with 255, as the colour check below shows.
    EXPECT_FALSE(mesh.hasAlpha);
    const VertexBuffer& source = *mesh.sourceBuffer();
    EXPECT_EQ(source.positions[1], (Vector3{0x18000, -0x8000, 1}));
    EXPECT_EQ(source.normals[0], (Vector3{32768, -32768, 0}));
    EXPECT_EQ(source.colours[0], (VertexColour{10, 20, 30, 255}));
    // Texture coordinates are widened from bytes without scaling: 255 stays 255.
    EXPECT_EQ(source.texCoords[1], (VertexUV{255, 7}));
    // Reading gives the mesh no render buffer of its own. Until one is made, both accessors return
    // the same buffer, so a write through one is seen through the other.
    EXPECT_EQ(mesh.renderBuffer(), mesh.sourceBuffer());
    // Corner order (x0,y1,z0), (x0,y0,z0), (x1,y0,z0), (x1,y1,z0), then the same at z1.
    EXPECT_EQ(mesh.box.corners[0], (Vector3{-1, 5, -3}));
    // The box runs from -1 to 4 in x, -2 to 5 in y and -3 to 6 in z. Corner 2 is (x1,y0,z0) =
    // (4,-2,-3), and corner 7 is the fourth of the z1 group, (x1,y1,z1) = (4,5,6).
    EXPECT_EQ(mesh.box.corners[2], (Vector3{4, -2, -3}));
    EXPECT_EQ(mesh.box.corners[7], (Vector3{4, 5, 6}));
    EXPECT_EQ(mesh.sphere.radius, 10);
    EXPECT_EQ(mesh.materialId, 42);
    // The file has no materials, so id 42 finds none. That is no error: the id is kept and the
    // pointer stays null.
    EXPECT_EQ(mesh.material, nullptr);
}

TEST(M3dReader, AbsentArraysStayAbsentAndMaterialsResolve) {
    M3dContents contents;
    std::string error;
    ASSERT_TRUE(ReadM3d(OneTriangleModel(), 0, contents, error)) << error;
    const Mesh& mesh = *contents.meshes[0];
    // An array the attribute word does not announce stays empty instead of being filled with
    // defaults, so emptiness tells users of the buffer that the data was not in the file.
    EXPECT_TRUE(mesh.sourceBuffer()->colours.empty());
    EXPECT_TRUE(mesh.sourceBuffer()->normals.empty());
    EXPECT_TRUE(mesh.sourceBuffer()->texCoords.empty());
    EXPECT_EQ(mesh.attributeFlags, 0);
    ASSERT_EQ(contents.materials.size(), 1u);
    const Material& material = contents.materials[0];
    // The mesh's 3 is matched with the id in the material record, not with a position: the
    // material sits at index 0. The pointer aims into contents.materials, so growing that vector
    // after the read would leave it dangling.
    EXPECT_EQ(mesh.material, &material);
    EXPECT_EQ(material.textureName, "hull.png");
    // File order is colour 3, 1, 2, 4.
    EXPECT_EQ(material.colour3[0], 0x1000);
    // The hexadecimal digits show the origin of a value: the leading digit is the colour's place
    // in the file and the last its component. 0x2000 is the second colour stored, and it must land
    // in colour1.
    EXPECT_EQ(material.colour1[0], 0x2000);
    EXPECT_EQ(material.colour4[3], 0x4003);
    EXPECT_EQ(material.value, 99);
}

TEST(M3dReader, AlphaByteFollowsColourWhenPresent) {
    std::vector<std::uint8_t> bytes;
    FieldWriter w(bytes);
    Header(w, 2, 0, 0, 1);
    RecordStart(w, 1, "glass");
    // With both bits set a colour takes four bytes instead of three. A reader that ignored the
    // alpha bit would take the 4 for the start of the face count.
    w.U32(kAttrColours | kAttrAlpha);
    w.U16(0);
    w.I32(1);
    for (int i = 0; i < 3; ++i)
        w.I32(0);
    for (std::uint8_t c : {1, 2, 3, 4})
        w.U8(c);
    w.I16(0);
    RecordEnd(w, 0);
    w.U32(0);
    M3dContents contents;
    std::string error;
    ASSERT_TRUE(ReadM3d(bytes, 0, contents, error)) << error;
    EXPECT_EQ(contents.meshes[0]->sourceBuffer()->colours[0], (VertexColour{1, 2, 3, 4}));
    EXPECT_EQ(contents.meshes[0]->attributeFlags, kMeshColours | kMeshAlpha);
}

// The header announces three meshes, but the second record ends the section, either by naming
// another mesh or by an attribute word of zero. The reader must then go straight on to the
// materials and still deliver three meshes.
TEST(M3dReader, ReferenceRecordOrEmptyWordEndsTheMeshSection) {
    for (const bool reference : {true, false}) {
        std::vector<std::uint8_t> bytes;
        FieldWriter w(bytes);
        Header(w, 2, 0, 0, 3);
        PlainTriangle(w, 1, "first", 0);
        // The record is written by hand up to the reference flag: id, name, no strings, then 24
        // bytes of transform made of three 32-bit and six 16-bit fields.
        w.I16(2);
        w.Str("second");
        w.U8(0);
        for (int i = 0; i < 3; ++i)
            w.I32(0);
        for (int i = 0; i < 6; ++i)
            w.I16(0);
        if (reference) {
            // A flag of 1 is followed by a name, and there the record ends. The geometry of
            // "first" is not copied into this mesh, which keeps no buffer and a vertex count of 0.
            w.U8(1);
            w.Str("first");
        } else {
            w.U8(0);
            // The flag is 0, so an attribute word follows, and its being zero is what ends the
            // section.
            w.U32(0);
        }
        // No third record is written. A reader that trusted the header's count would take this
        // material count for the start of a mesh.
        w.U32(1);
        MaterialRecord(w, 0, "t.png");

        M3dContents contents;
        std::string error;
        ASSERT_TRUE(ReadM3d(bytes, 0, contents, error)) << error;
        ASSERT_EQ(contents.meshes.size(), 3u);
        // Only the zero word sets the empty mark; a reference ends the section without it.
        EXPECT_EQ(contents.empty, !reference);
        EXPECT_EQ(contents.meshes[0]->vertexCount, 3);
        EXPECT_EQ(contents.meshes[1]->name, "second");
        // Mesh 1 was cut short and mesh 2 has no record at all. Both exist with a null source
        // buffer, so code that walks the meshes has to allow for that.
        for (int i : {1, 2}) {
            EXPECT_EQ(contents.meshes[i]->sourceBuffer(), nullptr);
            EXPECT_EQ(contents.meshes[i]->vertexCount, 0);
        }
        ASSERT_EQ(contents.materials.size(), 1u);
        EXPECT_EQ(contents.meshes[0]->material, &contents.materials[0]);
    }
}

TEST(M3dReader, NamesVertexAndPivotAnimationsWithTheirSuffixes) {
    std::vector<std::uint8_t> bytes;
    FieldWriter w(bytes);
    Header(w, 2, 0, 0, 1);
    RecordStart(w, 1, "flag");
    // The word must not be zero, or the mesh section would end here and the animation lists would
    // never be reached.
    w.U32(0x2);
    w.U16(0);
    w.I32(0);
    w.I16(0);
    for (int i = 0; i < 11; ++i)
        w.I32(0);
    w.U8(1);
    // The first list is read past but not reported: its name appears in neither expected list.
    w.Str("ignored_bones");
    w.U8(2);
    // In the second list a 16-bit field stands before each name; the other two lists hold names
    // alone. Skipping it wrongly would garble the names that follow.
    w.U16(0);
    w.Str("wave");
    w.U16(0);
    w.Str("flutter");
    w.U8(1);
    w.Str("spin");
    w.U32(0);
    M3dContents contents;
    std::string error;
    ASSERT_TRUE(ReadM3d(bytes, 0, contents, error)) << error;
    ASSERT_EQ(contents.animations.size(), 1u);
    // The file holds bare names, and the reader adds the suffix for the kind: "wave" becomes
    // "wave.ani" and "spin" becomes "spin.piv". File order is kept.
    EXPECT_EQ(contents.animations[0].vertexAnimations, (std::vector<std::string>{"wave.ani", "flutter.ani"}));
    EXPECT_EQ(contents.animations[0].pivotAnimations, std::vector<std::string>{"spin.piv"});
}

// A skinned model: the first mesh's skin table and a skeleton that lists one bone before its parent.
std::vector<std::uint8_t> SkinnedModel(std::uint8_t secondBoneOfVertex1, std::int16_t lastBoneId = 9) {
    std::vector<std::uint8_t> bytes;
    FieldWriter w(bytes);
    // Flag 8 announces the skin section, which follows the materials.
    Header(w, 2, 0, 8, 1);
    PlainTriangle(w, 0, "body", 0);
    w.U32(0);
    // These are positions in the bone list, not bone ids: with five bones 0 to 4 are valid,
    // although the ids are 1, 2, 3, 4 and 9. 255 means that there is no second bone.
    const std::uint8_t skin[3][2] = {{0, 1}, {1, secondBoneOfVertex1}, {2, 255}};
    // No row count is written. The reader has to take it from the first mesh, whose three vertices
    // make three rows.
    for (const auto& vertex : skin) {
        w.U8(vertex[0]);
        w.U8(vertex[1]);
        w.U16(40000);
    }
    struct BoneRow {
        std::int16_t id, parent;
        const char* name;
    };
    const BoneRow rows[] = {
        {1, 1, "root"}, {2, 1, "spine"}, {3, 2, "head"}, {4, 8, "orphan"}, {lastBoneId, 3, "hat"}};
    // The bone count comes after the skin rows, so a row's bone index can be judged only once this
    // has been read.
    w.I32(5);
    for (const BoneRow& row : rows) {
        w.I16(row.id);
        w.I16(row.parent);
        w.Str(row.name);
        w.I16(11);
        w.I16(12);
    }
    return bytes;
}

TEST(M3dReader, ReadsTheSkinTableAndBuildsTheSkeleton) {
    M3dContents contents;
    std::string error;
    ASSERT_TRUE(ReadM3d(SkinnedModel(0), 0, contents, error)) << error;
    const Mesh& body = *contents.meshes[0];
    ASSERT_EQ(body.skinTable.size(), 3u);
    EXPECT_EQ(body.skinTable[0], (SkinVertex{0, 1, 40000}));
    // Without a second bone the stored weight of 40000 is dropped and the first bone gets full
    // weight.
    EXPECT_EQ(body.skinTable[2], (SkinVertex{2, kNoSecondBone, kFullSkinWeight}));
    ASSERT_EQ(body.bones.size(), 5u);
    EXPECT_EQ(body.boneCount, 5);
    const Bone* root = body.GetBone(0);
    EXPECT_EQ(root->name, "root");
    // A bone that names itself as parent is a root, so its parent is null rather than a loop onto
    // itself.
    EXPECT_EQ(root->parent, nullptr);
    EXPECT_EQ(body.GetBone(1)->parent, root);
    EXPECT_EQ(body.GetBone(2)->parent, body.GetBone(1));
    // Parents are given by id: "hat" names id 3, which is "head" at position 2.
    EXPECT_EQ(body.GetBone(4)->parent, body.GetBone(2));
    // Its parent id names no bone read before it: listed, in no tree.
    EXPECT_EQ(body.GetBone(3)->parent, nullptr);
    EXPECT_EQ(root->GetChildCount(), 1u);
    EXPECT_EQ(body.GetBone(4)->fileExtras, (std::array<std::int16_t, 2>{11, 12}));
    // Positions outside the list give null at both ends: 5 is one past the last bone.
    EXPECT_EQ(body.GetBone(5), nullptr);
    EXPECT_EQ(body.GetBone(-1), nullptr);
}

// The bytes are taken by value, so the caller's good file stays whole for the next case. at()
// throws on an offset outside the file instead of writing there.
std::vector<std::uint8_t> WithByte(std::vector<std::uint8_t> bytes, std::size_t at, std::uint8_t value) {
    bytes.at(at) = value;
    return bytes;
}

TEST(M3dReader, RefusesCountsAndIndexesTheFileCannotHold) {
    const std::vector<std::uint8_t> good = OneTriangleModel();
    // Offsets in OneTriangleModel: mesh count at 5; the record starts at 9 with id (2), name (5),
    // string count (1) and "kept" (5), transform (24), reference flag (1), attribute word (4),
    // no-cull (2), vertex count at 53, 36 bytes of vertices, face count at 93, indices at 95.
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    // Numbers are little-endian, so the byte chosen sets the size of the damage. Byte 8 tops the
    // mesh count and makes it 0x40000001; byte 55 turns 3 vertices into 0x20003 = 131075; 0x80 in
    // the last byte of a count makes it negative. An index of 3 is the smallest wrong one for
    // three vertices.
    const Case cases[] = {
        {"empty file", {}},
        {"no flags byte", {2, 0, 0, 0}},
        {"huge mesh count", WithByte(good, 8, 0x40)},
        {"negative vertex count", WithByte(good, 56, 0x80)},
        {"vertices past the end", WithByte(good, 53, 200)},
        {"too many vertices", WithByte(good, 55, 0x02)},
        {"negative face count", WithByte(good, 94, 0x80)},
        {"faces past the end", WithByte(good, 93, 100)},
        {"index outside the mesh", WithByte(good, 95, 3)},
        {"huge material count", WithByte(good, good.size() - 82, 0xFF)},
        {"skin bone outside the skeleton", SkinnedModel(5)},
        {"bone id above 255", SkinnedModel(0, 300)},
        {"negative bone id", SkinnedModel(0, -4)},
    };
    for (const Case& c : cases) {
        M3dContents contents;
        std::string error;
        EXPECT_FALSE(ReadM3d(c.bytes, 0, contents, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

// Each shorter length of both files must be refused, which also proves that the last byte of a
// good file is needed. The full length is left out, since it loads.
TEST(M3dReader, RefusesEveryTruncation) {
    for (const auto& file : {OneTriangleModel(), SkinnedModel(0)}) {
        for (std::size_t length = 0; length < file.size(); ++length) {
            M3dContents contents;
            std::string error;
            EXPECT_FALSE(ReadM3d(std::span(file).first(length), 0, contents, error)) << "length " << length;
        }
    }
}

TEST(M3dReader, SkinnedFlagWithoutMeshesIsRefused) {
    std::vector<std::uint8_t> bytes;
    FieldWriter w(bytes);
    // Flag 8 asks for a skin table while the mesh count is 0, so there is no first mesh to size
    // the table or to hold it. The empty bone list below does not make that acceptable.
    Header(w, 2, 0, 8, 0);
    w.U32(0);
    w.I32(0);
    M3dContents contents;
    std::string error;
    EXPECT_FALSE(ReadM3d(bytes, 0, contents, error));
    EXPECT_NE(error.find("mesh"), std::string::npos);
}

}  // namespace
