// Scene nodes own their children: both attach forms, and deletion of a whole tree.

#include <gtest/gtest.h>

#include <memory>

#include "commonSrc/scene/Bone.h"
#include "commonSrc/scene/Mesh.h"

namespace {

struct CountedNode : Node {
    explicit CountedNode(int& deaths) : deaths_(deaths) {}
    ~CountedNode() override { ++deaths_; }
    int& deaths_;
};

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
    EXPECT_EQ(deaths, 5);
}

TEST(Node, TypeIdsTellTheKindsApart) {
    Node node;
    Bone bone;
    Mesh mesh;
    EXPECT_EQ(node.GetType(), kNodeTypeNode);
    EXPECT_EQ(bone.GetType(), kNodeTypeBone);
    EXPECT_EQ(mesh.GetType(), kNodeTypeMesh);
    EXPECT_EQ(node.Update(16, true), 0);
    EXPECT_EQ(node.scale, (Vector3{kFixedOne, kFixedOne, kFixedOne}));
}

}  // namespace
