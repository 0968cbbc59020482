// The vertex-bone coupler reader: influences, the records it refuses, and which record survives.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "commonSrc/scene/BvcReader.h"
#include "commonSrc/scene/Mesh.h"
#include "content/formats/FieldWriter.h"

namespace {

// Builds coupler files in memory, hands them to ReadBvc with a mesh list, and checks the vertex
// table that comes back. CouplerFile supplies the bytes and SkinnedMeshes the vertex count and
// skeleton they are checked against, so a test has to choose the two to fit, or to clash on
// purpose. An accepted file replaces the table, while the refusal cases expect false, an error
// text and the previous table untouched.
struct Influence {
    std::uint8_t bone;
    std::uint16_t weight;
    std::int32_t x, y, z;
};

// One mesh record per entry of `records`, each a list of vertices.
std::vector<std::uint8_t> CouplerFile(const std::vector<std::vector<std::vector<Influence>>>& records) {
    std::vector<std::uint8_t> bytes;
    FieldWriter w(bytes);
    // Ten header bytes of arbitrary values; the "header only" case supplies nine, one short of
    // this block.
    for (int i = 0; i < 10; ++i)
        w.U8(static_cast<std::uint8_t>(i));
    w.I32(static_cast<std::int32_t>(records.size()));
    for (const auto& vertices : records) {
        w.Str("body");
        w.U8(0);
        w.I32(static_cast<std::int32_t>(vertices.size()));
        for (const auto& influences : vertices) {
            // Written unchecked, so a list of five reaches the reader as a count of five and the
            // refusal can be tested.
            w.U8(static_cast<std::uint8_t>(influences.size()));
            for (const Influence& in : influences) {
                w.U8(in.bone);
                w.U16(in.weight);
                w.I32(in.x);
                w.I32(in.y);
                w.I32(in.z);
            }
        }
    }
    return bytes;
}

// A skinned first mesh of `vertices` vertices and a skeleton of `bones` bones.
std::vector<std::unique_ptr<Mesh>> SkinnedMeshes(std::int32_t vertices, int bones) {
    std::vector<std::unique_ptr<Mesh>> meshes;
    meshes.push_back(std::make_unique<Mesh>());
    // The mesh gets no positions; this count is what the file's vertex count has to match.
    meshes[0]->vertexCount = vertices;
    std::vector<BoneRecord> records;
    records.reserve(static_cast<std::size_t>(bones));
    // Bones are numbered from 0, so with three bones index 3 is the first one outside the
    // skeleton.
    for (int b = 0; b < bones; ++b)
        records.push_back({static_cast<std::int16_t>(b), 0, "b", {}});
    // EXPECT rather than ASSERT, because ASSERT returns without a value and this function has to
    // return the meshes.
    EXPECT_TRUE(meshes[0]->BuildBoneHierarchy(records));
    return meshes;
}

// Bone 2 sits in slot 1, so a mix-up of slot and bone number shows. The first weight is the
// largest 16 bits hold, and -2 checks that offsets keep their sign.
const std::vector<Influence> kTwoBones = {{0, 65535, 0x10000, -2, 3}, {2, 1, 4, 5, 6}};

TEST(BvcReader, ReadsUpToFourInfluencesPerVertex) {
    const auto meshes = SkinnedMeshes(3, 3);
    const std::vector<Influence> four = {
        {0, 100, 1, 1, 1}, {1, 200, 2, 2, 2}, {2, 300, 3, 3, 3}, {1, 400, 4, 4, 4}};
    std::vector<CouplerVertex> table;
    std::string error;
    ASSERT_TRUE(ReadBvc(CouplerFile({{kTwoBones, {}, four}}), meshes, table, error)) << error;
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[0].influenceCount, 2);
    EXPECT_EQ(table[0].bones[1], 2);
    EXPECT_EQ(table[0].weights[0], 65535u);
    EXPECT_EQ(table[0].offsets[0], (Vector3{0x10000, -2, 3}));
    EXPECT_EQ(table[1].influenceCount, 0);
    EXPECT_EQ(table[2].influenceCount, 4);
    EXPECT_EQ(table[2].weights[3], 400u);
    EXPECT_EQ(table[2].offsets[3], (Vector3{4, 4, 4}));
}

TEST(BvcReader, LastRecordSurvivesAndNoRecordClearsTheTable) {
    const auto meshes = SkinnedMeshes(1, 3);
    std::vector<CouplerVertex> table;
    std::string error;
    // The first record lists two vertices for a mesh of one and must not make the read fail, since
    // the second record replaces it.
    ASSERT_TRUE(ReadBvc(CouplerFile({{{}, {}}, {kTwoBones}}), meshes, table, error)) << error;
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table[0].influenceCount, 2);
    ASSERT_TRUE(ReadBvc(CouplerFile({}), meshes, table, error)) << error;
    EXPECT_TRUE(table.empty());
}

TEST(BvcReader, RefusesWhatWouldOverrunAndKeepsTheOldTable) {
    const auto meshes = SkinnedMeshes(2, 3);
    const std::vector<Influence> five(5, Influence{0, 1, 0, 0, 0});
    std::vector<std::uint8_t> truncated = CouplerFile({{kTwoBones, kTwoBones}});
    // Cuts the last byte of the final influence's z, in a file that otherwise fits the mesh.
    truncated.resize(truncated.size() - 1);
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    const Case cases[] = {
        {"five influences", CouplerFile({{kTwoBones, five}})},
        {"fewer vertices than the mesh", CouplerFile({{kTwoBones}})},
        {"more vertices than the mesh", CouplerFile({{kTwoBones, kTwoBones, kTwoBones}})},
        {"bone outside the skeleton", CouplerFile({{kTwoBones, {{3, 1, 0, 0, 0}}}})},
        {"truncated", truncated},
        {"header only", std::vector<std::uint8_t>(9, 0)},
    };
    for (const Case& c : cases) {
        // A fresh table per case, marked with a count of 1; kTwoBones would write 2, so a partial
        // write shows.
        std::vector<CouplerVertex> table(2);
        table[0].influenceCount = 1;
        std::string error;
        EXPECT_FALSE(ReadBvc(c.bytes, meshes, table, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
        EXPECT_EQ(table.size(), 2u) << c.what;
        EXPECT_EQ(table[0].influenceCount, 1) << c.what;
    }
    std::vector<CouplerVertex> table;
    std::string error;
    // Even a well-formed file is refused when there is no mesh to couple it to.
    EXPECT_FALSE(ReadBvc(CouplerFile({{kTwoBones, kTwoBones}}), {}, table, error));
}

TEST(BvcReader, SmoothingArraysGiveUnitNormals) {
    auto meshes = SkinnedMeshes(1, 3);
    // One xyz triple per influence: (0, 3, 4) has length 5 and becomes (0, 0.6, 0.8), and (2, 0,
    // 0) becomes (1, 0, 0), both in 16.16.
    meshes[0]->smoothingNormals = {0.0f, 3.0f, 4.0f, 2.0f, 0.0f, 0.0f};
    std::vector<CouplerVertex> table;
    std::string error;
    ASSERT_TRUE(ReadBvc(CouplerFile({{kTwoBones}}), meshes, table, error)) << error;
    EXPECT_NEAR(table[0].normals[0].y, 0.6 * 65536, 64);
    EXPECT_NEAR(table[0].normals[0].z, 0.8 * 65536, 64);
    EXPECT_NEAR(table[0].normals[1].x, 65536, 64);
    // Three floats cover one influence, but the vertex has two, so the read must fail.
    meshes[0]->smoothingNormals.resize(3);
    EXPECT_FALSE(ReadBvc(CouplerFile({{kTwoBones}}), meshes, table, error));
}

}  // namespace
