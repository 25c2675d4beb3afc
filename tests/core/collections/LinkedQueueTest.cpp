/*
 * Checks a first-in, first-out queue that can also drop a matching element without disturbing the
 * order of the rest, and that throws when an empty queue is read.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/collections/LinkedQueue.h"

namespace core::collections {
namespace {

TEST(LinkedQueueTest, FirstInFirstOutWithRemovalOfTheFirstMatchFromTheHead) {
    LinkedQueue<std::string> queue;
    queue.Enqueue("a");
    queue.Enqueue("b");
    queue.Enqueue("a");
    // Only the first of the two equal elements goes, leaving b and then a.
    EXPECT_TRUE(queue.Remove("a"));
    EXPECT_EQ(queue.Count(), 2);
    EXPECT_EQ(queue.Peek(), "b");
    EXPECT_EQ(queue.Dequeue(), "b");
    EXPECT_EQ(queue.Dequeue(), "a");
    EXPECT_FALSE(queue.Remove("a"));
}

TEST(LinkedQueueTest, RetryPassRequeuesWhatStillFails) {
    // The warehouse's pattern: take exactly Count elements and queue the failures again.
    LinkedQueue<int> queue;
    for (int i = 1; i <= 5; ++i) queue.Enqueue(i);
    // The count is fixed before the loop because the queue changes size inside it. Reading it
    // afresh each time would stop after 1, 2 and 3, leaving 4, 5, 2.
    const int pass = queue.Count();
    for (int i = 0; i < pass; ++i) {
        const int element = queue.Dequeue();
        if (element % 2 == 0) queue.Enqueue(element);
    }
    EXPECT_EQ(queue.Count(), 2);
    EXPECT_EQ(queue.Dequeue(), 2);
    EXPECT_EQ(queue.Dequeue(), 4);
}

TEST(LinkedQueueTest, EmptyQueueThrowsOutOfRangeAndClearEmpties) {
    LinkedQueue<int> queue;
    EXPECT_THROW(queue.Dequeue(), std::out_of_range);
    EXPECT_THROW(queue.Peek(), std::out_of_range);
    queue.Enqueue(1);
    queue.Clear();
    EXPECT_EQ(queue.Count(), 0);
    EXPECT_THROW(queue.Dequeue(), std::out_of_range);
}

}  // namespace
}  // namespace core::collections
