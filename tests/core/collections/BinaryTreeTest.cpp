/*
 * Builds small trees by insertion and checks the shape, count, lookup results and exception texts
 * that follow. Smaller values go left and larger ones right with no rebalancing, so the order of
 * insertion alone fixes the shape a test expects. The shape tests walk the nodes from Root()
 * downwards, while the others look only at what lookups and the count report.
 */
#include <gtest/gtest.h>

#include "core/collections/BinaryTree.h"

namespace core::collections {
namespace {

// Inserts in list order and adds to what the tree already holds, so a test can call it again on a
// filled tree.
BinaryTree<int>& Fill(BinaryTree<int>& tree, std::initializer_list<int> values) {
    for (const int v : values) tree.Insert(v);
    return tree;
}

TEST(BinaryTreeTest, RemovingANodeWithOneChildLiftsTheChild) {
    BinaryTree<int> tree;
    // 3 hangs left of 5 and 4 hangs right of 3, so removing 3 leaves the single child 4 to take
    // its place under 5.
    Fill(tree, {5, 3, 8, 4});
    tree.Remove(3);
    ASSERT_NE(tree.Root(), nullptr);
    EXPECT_EQ(tree.Root()->data, 5);
    ASSERT_NE(tree.Root()->left, nullptr);
    EXPECT_EQ(tree.Root()->left->data, 4);
    EXPECT_EQ(tree.Count(), 3);
}

TEST(BinaryTreeTest, RemovingANodeWithTwoChildrenTakesTheRightSubtreesMinimum) {
    BinaryTree<int> tree;
    Fill(tree, {5, 3, 8, 7, 9});
    // The right subtree holds 8, 7 and 9. Its minimum, 7, becomes the root, so 8 loses its left
    // child and keeps 9.
    tree.Remove(5);
    EXPECT_EQ(tree.Root()->data, 7);
    const auto* eight = tree.Root()->right.get();
    ASSERT_NE(eight, nullptr);
    EXPECT_EQ(eight->data, 8);
    EXPECT_EQ(eight->left, nullptr);
    ASSERT_NE(eight->right, nullptr);
    EXPECT_EQ(eight->right->data, 9);
    EXPECT_EQ(tree.Count(), 4);
}

TEST(BinaryTreeTest, DuplicatesAndAbsentElementsThrowWithTheirMessages) {
    BinaryTree<int> tree;
    Fill(tree, {3});
    try {
        tree.Insert(3);
        ADD_FAILURE() << "no exception";
    } catch (const DuplicateItemException& e) {
        EXPECT_STREQ(e.what(), "Duplicated item 3");
    }
    // The refused insert must not have raised the count.
    EXPECT_EQ(tree.Count(), 1);

    Fill(tree, {1, 5});
    try {
        tree.Remove(6);
        ADD_FAILURE() << "no exception";
    } catch (const ItemNotFoundException& e) {
        EXPECT_STREQ(e.what(), "Not found6");
    }
    EXPECT_EQ(tree.Count(), 3);
    EXPECT_EQ(tree.Find(5), 5);
}

TEST(BinaryTreeTest, RemoveMinLiftsTheRootsRightChildAndLeavesAnEmptyTreeAlone) {
    BinaryTree<int> tree;
    Fill(tree, {1, 4, 3, 6});
    // The root 1 has no left child and is therefore the minimum. Its right child 4 moves up with 3
    // and 6 still below it.
    tree.RemoveMin();
    EXPECT_EQ(tree.Root()->data, 4);
    EXPECT_EQ(tree.Count(), 3);
    EXPECT_EQ(tree.FindMin(), 3);

    BinaryTree<int> empty;
    empty.RemoveMin();
    EXPECT_EQ(empty.Count(), 0);
    EXPECT_TRUE(empty.IsEmpty());
}

TEST(BinaryTreeTest, LookupsGiveTheDefaultValueWhenNothingMatches) {
    BinaryTree<int> tree;
    // A miss gives 0 for int, so a caller cannot tell it from a stored 0.
    EXPECT_EQ(tree.FindMin(), 0);
    EXPECT_EQ(tree.FindMax(), 0);
    Fill(tree, {10, 2, 30});
    EXPECT_EQ(tree.Find(7), 0);
    EXPECT_EQ(tree.FindMin(), 2);
    EXPECT_EQ(tree.FindMax(), 30);
    tree.Clear();
    EXPECT_TRUE(tree.IsEmpty());
    EXPECT_EQ(tree.Count(), 0);
}

TEST(BinaryTreeTest, SortedInputBuildsAChain) {
    BinaryTree<int> tree;
    // Ascending input makes each node the right child of the one before, so the depth equals the
    // count.
    for (int i = 0; i < 2000; ++i) tree.Insert(i);
    EXPECT_EQ(tree.Count(), 2000);
    EXPECT_EQ(tree.FindMax(), 1999);
    int depth = 0;
    for (const auto* node = tree.Root(); node != nullptr; node = node->right.get()) {
        EXPECT_EQ(node->left, nullptr);
        ++depth;
    }
    EXPECT_EQ(depth, 2000);
}

// Orders by the sign of CompareTo, where 1 - 2 = -1 places 1 left of 2, and supplies the text
// quoted in the exception.
struct Version {
    int major;
    std::string ToString() const { return "v" + std::to_string(major); }
    int CompareTo(const Version& other) const { return major - other.major; }
};

TEST(BinaryTreeTest, ElementsWithTheirOwnComparisonAndTextForm) {
    BinaryTree<Version> tree;
    tree.Insert({2});
    tree.Insert({1});
    EXPECT_EQ(tree.FindMin().major, 1);
    try {
        tree.Insert({2});
        ADD_FAILURE() << "no exception";
    } catch (const DuplicateItemException& e) {
        EXPECT_STREQ(e.what(), "Duplicated item v2");
    }
}

}  // namespace
}  // namespace core::collections
