#pragma once
// The base of every object placed in the 3D scene, and its small integer type ids.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "commonSrc/math/Matrix.h"
#include "commonSrc/math/Vector3.h"

/// What `Node::GetType` reports. Classes that do not override it (quads, cameras) are `kNode`.
enum NodeType : std::int32_t {
    kNodeTypeNode = 0,
    kNodeTypeBone = 1,
    kNodeTypeModel = 2,
    kNodeTypePuppet = 3,
    kNodeTypeMesh = 4,
};

/// A scene object with a local transform and a list of children that it owns. Deleting a node
/// deletes its whole subtree. The parent pointer is borrowed and is set only by `AddChild(child)`.
class Node {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    /// Takes ownership of `child` and makes this node its parent. Returns the child, borrowed.
    /// A null child is ignored and gives null.
    Node* AddChild(std::unique_ptr<Node> child);
    /// Takes ownership of `child` without touching its parent pointer; the integer is not used.
    Node* AddChild(int unused, std::unique_ptr<Node> child);
    [[nodiscard]] std::uint32_t GetChildCount() const { return static_cast<std::uint32_t>(children_.size()); }
    /// The children in the order they were added, owned by this node.
    [[nodiscard]] std::span<const std::unique_ptr<Node>> children() const { return children_; }

    [[nodiscard]] virtual std::int32_t GetType() const { return kNodeTypeNode; }
    /// Per-frame hook with the frame time in milliseconds; the base does nothing and returns 0.
    virtual std::int32_t Update(std::int32_t frameMs, bool flag);

    Matrix localMatrix;                              ///< The node's transform; identity when made.
    Vector3 translation;                             ///< 16.16.
    Vector3 rotation;                                ///< 16.16 degrees about x, y, z.
    Vector3 scale{kFixedOne, kFixedOne, kFixedOne};  ///< 16.16 per axis.
    std::int16_t id = 0;                             ///< Identifier within the owner (bone id for bones).
    std::string name;
    Node* parent = nullptr;  ///< Borrowed; set by `AddChild(child)` only.

private:
    std::vector<std::unique_ptr<Node>> children_;
};

/// Depth-first from `start` (itself first, then its children in order) for the first node whose id
/// is `wantedId`; below a node, a child carrying that node's own id is not entered. Null if none.
[[nodiscard]] Node* FindNodeById(Node& start, std::int32_t wantedId);
