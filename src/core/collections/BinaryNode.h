#pragma once

#include <memory>

namespace core::collections {

// A node of BinaryTree: owns its children.
template <class T>
struct BinaryNode {
    explicit BinaryNode(T element) : data(std::move(element)) {}

    std::unique_ptr<BinaryNode> left;
    std::unique_ptr<BinaryNode> right;
    T data;
};

}  // namespace core::collections
