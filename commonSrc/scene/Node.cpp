/*
 * Implements ownership and lookup in the scene tree: each node holds its children through unique
 * pointers, and the search walks them recursively, handing out borrowed pointers.
 */
#include "commonSrc/scene/Node.h"

#include <utility>

Node::~Node() = default;

Node* Node::AddChild(std::unique_ptr<Node> child) {
    if (!child) return nullptr;
    // Must come before the move below, which leaves `child` null.
    child->parent = this;
    children_.push_back(std::move(child));
    return children_.back().get();
}

Node* Node::AddChild(int /*unused*/, std::unique_ptr<Node> child) {
    if (!child) return nullptr;
    children_.push_back(std::move(child));
    return children_.back().get();
}

std::int32_t Node::Update(std::int32_t /*frameMs*/, bool /*flag*/) { return 0; }

Node* FindNodeById(Node& start, std::int32_t wantedId) {
    if (start.id == wantedId) return &start;
    for (const auto& child : start.children()) {
        if (child->id == start.id) continue;
        if (Node* found = FindNodeById(*child, wantedId)) return found;
    }
    return nullptr;
}
