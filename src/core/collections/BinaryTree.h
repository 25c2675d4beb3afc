#pragma once

#include <compare>
#include <memory>
#include <vector>

#include "core/collections/BinaryNode.h"
#include "core/collections/DuplicateItemException.h"
#include "core/collections/ElementText.h"
#include "core/collections/ItemNotFoundException.h"

namespace core::collections {

// An unbalanced binary search tree of unique elements. Elements order by their own CompareTo(other) when
// they have one, else by <=>; the element asked about is always the left operand. The depth follows the
// insertion order (sorted input makes a chain).
template <class T>
class BinaryTree {
  public:
    using Node = BinaryNode<T>;

    BinaryTree() = default;
    ~BinaryTree() { Clear(); }
    BinaryTree(const BinaryTree&) = delete;
    BinaryTree& operator=(const BinaryTree&) = delete;

    // Throws DuplicateItemException "Duplicated item <element>" for an element already present; then
    // nothing changes.
    void Insert(const T& element) {
        std::unique_ptr<Node>* link = &root_;
        while (*link) {
            const int order = Compare(element, (*link)->data);
            if (order == 0) throw DuplicateItemException("Duplicated item " + ElementText(element));
            link = order < 0 ? &(*link)->left : &(*link)->right;
        }
        *link = std::make_unique<Node>(element);
        ++nodeCount_;
    }

    // Throws ItemNotFoundException "Not found<element>" for an absent element; then nothing changes.
    void Remove(const T& element) {
        RemoveFrom(root_, element);
        --nodeCount_;
    }

    // Takes out the smallest element; an empty tree stays as it is.
    void RemoveMin() {
        if (!root_) return;
        RemoveMinFrom(root_);
        --nodeCount_;
    }

    // The smallest / largest element; the default value for an empty tree.
    T FindMin() const { return ElementAt(FindMin(root_.get())); }
    T FindMax() const { return ElementAt(FindMax(root_.get())); }
    // The element equal to `element`; the default value when absent.
    T Find(const T& element) const { return ElementAt(Find(element, root_.get())); }

    static const Node* FindMin(const Node* node) {
        while (node != nullptr && node->left) node = node->left.get();
        return node;
    }
    static const Node* FindMax(const Node* node) {
        while (node != nullptr && node->right) node = node->right.get();
        return node;
    }
    static const Node* Find(const T& element, const Node* node) {
        while (node != nullptr) {
            const int order = Compare(element, node->data);
            if (order == 0) return node;
            node = order < 0 ? node->left.get() : node->right.get();
        }
        return nullptr;
    }
    static T ElementAt(const Node* node) { return node == nullptr ? T{} : node->data; }

    void Clear() {
        // Iterative, so that a long chain does not recurse through the node destructors.
        std::vector<std::unique_ptr<Node>> pending;
        if (root_) pending.push_back(std::move(root_));
        while (!pending.empty()) {
            auto node = std::move(pending.back());
            pending.pop_back();
            if (node->left) pending.push_back(std::move(node->left));
            if (node->right) pending.push_back(std::move(node->right));
        }
        nodeCount_ = 0;
    }

    int Count() const { return nodeCount_; }
    int NodeCount() const { return nodeCount_; }
    bool IsEmpty() const { return root_ == nullptr; }
    const Node* Root() const { return root_.get(); }

  private:
    static int Compare(const T& a, const T& b) {
        if constexpr (requires {
                          { a.CompareTo(b) } -> std::convertible_to<int>;
                      }) {
            return a.CompareTo(b);
        } else {
            const auto order = a <=> b;
            return order < 0 ? -1 : (order > 0 ? 1 : 0);
        }
    }

    static void RemoveFrom(std::unique_ptr<Node>& node, const T& element) {
        if (!node) throw ItemNotFoundException("Not found" + ElementText(element));
        const int order = Compare(element, node->data);
        if (order < 0) {
            RemoveFrom(node->left, element);
        } else if (order > 0) {
            RemoveFrom(node->right, element);
        } else if (node->left && node->right) {
            node->data = FindMin(node->right.get())->data;
            RemoveMinFrom(node->right);
        } else {
            node = std::move(node->left ? node->left : node->right);
        }
    }

    static void RemoveMinFrom(std::unique_ptr<Node>& node) {
        std::unique_ptr<Node>* link = &node;
        while ((*link)->left) link = &(*link)->left;
        *link = std::move((*link)->right);
    }

    std::unique_ptr<Node> root_;
    int nodeCount_ = 0;
};

}  // namespace core::collections
