#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/collections/ElementText.h"

namespace core::collections {

// A binary min-heap in slots 1.._length of an array (slot 0 unused; children of i are 2i and 2i+1).
// The comparison answers a negative number when its first argument comes out earlier. Equal elements keep
// their arrival order as far as the heap allows: a new element never rises above an equal parent and a
// sinking one stays above an equal child.
//
// A queue built with n slots takes n - 1 elements before it grows, and it grows by exactly one slot.
template <class T>
class PriorityQueue {
  public:
    using CompareFunction = std::function<int(const T&, const T&)>;

    PriorityQueue(CompareFunction compareFunction, int initialSize)
        : queue_(static_cast<std::size_t>(initialSize > 0 ? initialSize : 0)),
          compare_(std::move(compareFunction)) {}

    int length() const { return length_; }
    bool IsEmpty() const { return length_ == 0; }
    // Slots of the array, slot 0 included.
    std::size_t SlotCount() const { return queue_.size(); }

    PriorityQueue& Enqueue(T element) {
        // ">=" rather than "==" so that a queue built with 0 or 1 slots grows before its first write.
        if (length_ >= static_cast<int>(queue_.size()) - 1) DuplicateQueueSize();
        ++length_;
        int position = length_;
        while (position >= 2 && compare_(element, queue_[Slot(position / 2)]) < 0) {
            queue_[Slot(position)] = std::move(queue_[Slot(position / 2)]);
            position /= 2;
        }
        queue_[Slot(position)] = std::move(element);
        return *this;
    }

    PriorityQueue& EnqueueArray(std::span<const T> elements) {
        for (const auto& element : elements) Enqueue(element);
        return *this;
    }

    // The earliest element; the default value when empty.
    T Dequeue() {
        if (length_ == 0) return T{};
        T result = std::move(queue_[1]);
        queue_[1] = queue_[Slot(length_)];
        --length_;
        Sink(1);
        return result;
    }

    // The earliest element without taking it; the default value when empty.
    T Peek() const { return length_ == 0 ? T{} : queue_[1]; }

    // A queue with the same comparison and slots, holding the same elements (not copies of what they point
    // to).
    PriorityQueue Clone() const {
        PriorityQueue copy(compare_, static_cast<int>(queue_.size()));
        for (int i = 1; i <= length_; ++i) copy.queue_[Slot(i)] = queue_[Slot(i)];
        copy.length_ = length_;
        return copy;
    }

    // The elements in the order they would come out; the queue itself is unchanged.
    std::vector<T> ToArray() const {
        PriorityQueue copy = Clone();
        std::vector<T> out;
        out.reserve(static_cast<std::size_t>(length_));
        for (int i = 0; i < length_; ++i) out.push_back(copy.Dequeue());
        return out;
    }

    // "[1,3,5]" in dequeue order; "[]" when empty.
    std::string ToString() const {
        std::string text = "[";
        const auto elements = ToArray();
        for (std::size_t i = 0; i < elements.size(); ++i) {
            if (i > 0) text += ",";
            text += ElementText(elements[i]);
        }
        return text + "]";
    }

    // Resets every slot and empties the queue.
    void Clear() {
        for (auto& slot : queue_) slot = T{};
        length_ = 0;
    }

    // Drops the array; a later Enqueue starts again from no slots.
    void Dispose() {
        queue_.clear();
        queue_.shrink_to_fit();
        length_ = 0;
    }

  private:
    static std::size_t Slot(int index) { return static_cast<std::size_t>(index); }

    void Sink(int position) {
        T value = queue_[Slot(position)];
        int child = 2 * position;
        while (child <= length_) {
            if (child < length_ && compare_(queue_[Slot(child + 1)], queue_[Slot(child)]) < 0) ++child;
            if (compare_(queue_[Slot(child)], value) >= 0) break;
            queue_[Slot(position)] = std::move(queue_[Slot(child)]);
            position = child;
            child = 2 * position;
        }
        queue_[Slot(position)] = std::move(value);
    }

    void DuplicateQueueSize() {
        std::vector<T> grown(Slot(length_ + 2));
        for (int i = 1; i <= length_; ++i) grown[Slot(i)] = std::move(queue_[Slot(i)]);
        queue_ = std::move(grown);
    }

    std::vector<T> queue_;
    int length_ = 0;
    CompareFunction compare_;
};

}  // namespace core::collections
