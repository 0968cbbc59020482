// Scene nodes own their children: both attach forms, and deletion of a whole tree.

#include <gtest/gtest.h>

#include <memory>

#include "commonSrc/scene/Bone.h"
#include "commonSrc/scene/Mesh.h"

namespace {

// Adds one to the caller's counter on destruction. The counter is held by reference and must
// outlive the node.
struct CountedNode : Node {
    explicit CountedNode(int& deaths) : deaths_(deaths) {}
    ~CountedNode() override { ++deaths_; }
    int& deaths_;
};

// The form without a number sets the child's parent, the numbered form leaves it null, and a null
// child is turned away without changing the count. The inner scope destroys the root before the
// deaths are counted.
TEST(Node, BothAttachFormsOwnTheChildOnlyOneSetsTheParent) {
    int deaths = 0;
    {
        Node root;
        EXPECT_EQ(root.GetChildCount(), 0u);
        Node* adopted = root.AddChild(std::make_unique<CountedNode>(deaths));
        Node* held = root.AddChild(7, std::make_unique<CountedNode>(deaths));
        EXPECT_EQ(root.GetChildCount(), 2u);
        EXPECT_EQ(adopted->parent, &root);
        EXPECT_EQ(held->parent, nullptr);
        EXPECT_EQ(root.AddChild(nullptr), nullptr);
        EXPECT_EQ(root.GetChildCount(), 2u);
    }
    EXPECT_EQ(deaths, 2);
}

TEST(Node, DeletingTheRootFreesAThreeLevelTreeOnce) {
    int deaths = 0;
    auto root = std::make_unique<CountedNode>(deaths);
    Node* middle = root->AddChild(std::make_unique<CountedNode>(deaths));
    middle->AddChild(std::make_unique<CountedNode>(deaths));
    middle->AddChild(std::make_unique<CountedNode>(deaths));
    root->AddChild(std::make_unique<CountedNode>(deaths));
    root.reset();
    // Root, middle, its two leaves and the root's second child make five; a leak would give fewer.
    EXPECT_EQ(deaths, 5);
}

TEST(Node, TypeIdsTellTheKindsApart) {
    Node node;
    Bone bone;
    Mesh mesh;
    EXPECT_EQ(node.GetType(), kNodeTypeNode);
    EXPECT_EQ(bone.GetType(), kNodeTypeBone);
    EXPECT_EQ(mesh.GetType(), kNodeTypeMesh);
    // A plain node's update returns 0, and its scale starts at 1.0 on each axis.
    EXPECT_EQ(node.Update(16, true), 0);
    EXPECT_EQ(node.scale, (Vector3{kFixedOne, kFixedOne, kFixedOne}));
}

}  // namespace

namespace {

TEST(MeshNormals, FaceNormalsAreSummedUnnormalisedAtEachCorner) {
    Mesh mesh;
    auto buffer = std::make_unique<VertexBuffer>();
    // Two triangles in the xy plane sharing the edge 0-2, and one corner bent up in z.
    buffer->positions = {Vector3{0, 0, 0}, Vector3{kFixedOne, 0, 0}, Vector3{0, kFixedOne, 0},
                         Vector3{-kFixedOne, 0, 0}};
    // The old normals are filled with 7 so that any value added to, and not replaced, would show
    // in the sums.
    buffer->normals.assign(4, Vector3{7, 7, 7});
    mesh.indices = {0, 1, 2, 0, 2, 3, 1, 2, 9};  // the last triangle names a missing vertex
    mesh.hasNormals = true;
    mesh.SetSourceBuffer(std::move(buffer));
    mesh.CalculateNormals();
    const auto& n = mesh.sourceBuffer()->normals;
    // Each triangle's cross product is (0, 0, 1.0) in 16.16 (unit legs).
    EXPECT_EQ(n[0], (Vector3{0, 0, 2 * kFixedOne}));
    EXPECT_EQ(n[1], (Vector3{0, 0, kFixedOne}));
    EXPECT_EQ(n[2], (Vector3{0, 0, 2 * kFixedOne}));
    EXPECT_EQ(n[3], (Vector3{0, 0, kFixedOne}));
}

}  // namespace
