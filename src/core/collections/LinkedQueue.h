#pragma once

#include <list>
#include <stdexcept>

namespace core::collections {

// First in, first out, and any element can leave from the middle.
template <class T>
class LinkedQueue {
  public:
    void Enqueue(T element) { list_.push_back(std::move(element)); }

    // Throw std::out_of_range on an empty queue; callers check Count first.
    T Dequeue() {
        if (list_.empty()) throw std::out_of_range("LinkedQueue is empty");
        T head = std::move(list_.front());
        list_.pop_front();
        return head;
    }
    const T& Peek() const {
        if (list_.empty()) throw std::out_of_range("LinkedQueue is empty");
        return list_.front();
    }

    // Removes the first element, from the head, equal to `element`.
    bool Remove(const T& element) {
        for (auto it = list_.begin(); it != list_.end(); ++it) {
            if (*it == element) {
                list_.erase(it);
                return true;
            }
        }
        return false;
    }

    void Clear() { list_.clear(); }
    int Count() const { return static_cast<int>(list_.size()); }

  private:
    std::list<T> list_;
};

}  // namespace core::collections
