/*
 * Checks a heap-based queue whose order comes from a comparison function passed to the
 * constructor: the element that compares lowest leaves first. ToArray, ToString and Clone show or
 * copy the contents in that order without draining the source. Other tests follow the slot array
 * as it grows, is cleared or is disposed of, since each must leave the queue ready for the next
 * Enqueue.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/collections/PriorityQueue.h"

namespace core::collections {
namespace {

// A negative result lets a leave before b, so the smallest number comes first. The operands must
// be close enough for their difference to fit an int.
int Subtract(const int& a, const int& b) { return a - b; }

TEST(PriorityQueueTest, EqualElementsComeOutInHeapOrder) {
    PriorityQueue<int> queue(Subtract, 8);
    // Enqueue returns the queue, which allows chaining. The length check below shows that ToArray
    // took nothing out.
    queue.Enqueue(4).Enqueue(2).Enqueue(7).Enqueue(2);
    EXPECT_EQ(queue.ToArray(), (std::vector<int>{2, 2, 4, 7}));
    EXPECT_EQ(queue.length(), 4);
    EXPECT_EQ(queue.Peek(), 2);
    EXPECT_EQ(queue.Dequeue(), 2);
    EXPECT_EQ(queue.Dequeue(), 2);
    EXPECT_EQ(queue.Dequeue(), 4);
    EXPECT_EQ(queue.Dequeue(), 7);
    EXPECT_TRUE(queue.IsEmpty());
}

TEST(PriorityQueueTest, StableAmongEqualKeysWhereTheHeapKeepsThem) {
    // Ordered by the number only; the letter shows which of two equal numbers came out.
    using Item = std::pair<int, char>;
    PriorityQueue<Item> queue([](const Item& a, const Item& b) { return a.first - b.first; }, 4);
    queue.Enqueue({1, 'a'}).Enqueue({1, 'b'});
    EXPECT_EQ(queue.Dequeue().second, 'a');  // a new element never rises above an equal parent
    EXPECT_EQ(queue.Dequeue().second, 'b');
}

TEST(PriorityQueueTest, ArrayGrowsByOneSlotOnlyWhenFull) {
    PriorityQueue<int> queue(Subtract, 4);
    const int first[] = {9, 8, 7};
    queue.EnqueueArray(first);
    // Four slots hold only three elements before growth: the fourth element raises the slot count
    // to 5 and the fifth to 6.
    EXPECT_EQ(queue.SlotCount(), 4u);
    queue.Enqueue(6);
    EXPECT_EQ(queue.SlotCount(), 5u);
    queue.Enqueue(5);
    EXPECT_EQ(queue.SlotCount(), 6u);
    EXPECT_EQ(queue.ToString(), "[5,6,7,8,9]");
}

TEST(PriorityQueueTest, TinyInitialSizesGrowBeforeTheFirstWrite) {
    // None of these sizes leaves room for an element, so the first Enqueue must enlarge the array
    // before it writes.
    for (const int size : {0, 1, -3}) {
        PriorityQueue<int> queue(Subtract, size);
        queue.Enqueue(3).Enqueue(1).Enqueue(2);
        EXPECT_EQ(queue.ToArray(), (std::vector<int>{1, 2, 3})) << size;
    }
}

TEST(PriorityQueueTest, EmptyQueueGivesTheDefaultValue) {
    PriorityQueue<int> ints(Subtract, 1);
    EXPECT_EQ(ints.Dequeue(), 0);
    EXPECT_EQ(ints.Peek(), 0);
    EXPECT_EQ(ints.length(), 0);

    // The comparison dereferences both pointers, so a null element must never be compared. Here
    // the queue holds one element at most.
    PriorityQueue<std::shared_ptr<int>> objects([](const auto& a, const auto& b) { return *a - *b; }, 4);
    EXPECT_EQ(objects.Dequeue(), nullptr);
    objects.Enqueue(std::make_shared<int>(5));
    objects.Dequeue();
    EXPECT_EQ(objects.Peek(), nullptr);  // not the element that left last
    EXPECT_EQ(objects.ToString(), "[]");
}

TEST(PriorityQueueTest, CloneAndToArrayLeaveTheSourceAlone) {
    PriorityQueue<int> queue(Subtract, 8);
    queue.Enqueue(5).Enqueue(1).Enqueue(3);
    EXPECT_EQ(queue.ToString(), "[1,3,5]");
    auto clone = queue.Clone();
    // The clone has its own slots: it drops to two elements while the source keeps three.
    EXPECT_EQ(clone.Dequeue(), 1);
    EXPECT_EQ(clone.length(), 2);
    EXPECT_EQ(queue.length(), 3);
    EXPECT_EQ(queue.ToArray(), (std::vector<int>{1, 3, 5}));
}

TEST(PriorityQueueTest, ClearEmptiesAndTheQueueStaysUsable) {
    PriorityQueue<std::string> queue([](const std::string& a, const std::string& b) { return a.compare(b); },
                                     4);
    queue.Enqueue("b").Enqueue("a");
    queue.Clear();
    EXPECT_TRUE(queue.IsEmpty());
    EXPECT_EQ(queue.Peek(), "");
    queue.Enqueue("c");
    EXPECT_EQ(queue.ToString(), "[c]");

    // Dispose takes the slot count down to 0, so the next Enqueue has to grow the array from
    // nothing.
    queue.Dispose();
    EXPECT_EQ(queue.SlotCount(), 0u);
    queue.Enqueue("z");
    EXPECT_EQ(queue.Dequeue(), "z");
}

TEST(PriorityQueueTest, ManyElementsComeOutSorted) {
    PriorityQueue<int> queue(Subtract, 2);
    std::vector<int> expected;
    for (int i = 0; i < 200; ++i) {
        // 101 is prime and does not divide 7919, so the first 101 values are 0 to 100 in mixed
        // order (0, 41, 82, 22 and so on). The other 99 repeat earlier ones, which brings
        // duplicates into the sort.
        const int value = (i * 7919) % 101;
        queue.Enqueue(value);
        expected.push_back(value);
    }
    std::sort(expected.begin(), expected.end());
    std::vector<int> out;
    while (!queue.IsEmpty()) out.push_back(queue.Dequeue());
    EXPECT_EQ(out, expected);
}

}  // namespace
}  // namespace core::collections
