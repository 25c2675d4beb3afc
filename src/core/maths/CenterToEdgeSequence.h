#pragma once

#include <iterator>
#include <optional>

namespace core {

// The integers of [start, end] from the middle outwards: m, m, m - 1, m + 1, m - 2, m + 2, ... with
// m = (start + end) / 2 (the middle comes twice). Right-side values above `end` are left out; the sequence
// ends as soon as the left side would go below `start`. Single pass: it cannot be reset.
class CenterToEdgeSequence {
  public:
    CenterToEdgeSequence(int start, int end) : start_(start), end_(end), middle_((start + end) / 2) {}

    // The next number, or none once the sequence has ended.
    std::optional<int> Next() {
        while (!done_) {
            if (!leftTaken_) {
                const long long left = static_cast<long long>(middle_) - step_;
                if (left < start_) {
                    done_ = true;
                    break;
                }
                leftTaken_ = true;
                return static_cast<int>(left);
            }
            leftTaken_ = false;
            const long long right = static_cast<long long>(middle_) + step_;
            ++step_;
            if (right <= end_) return static_cast<int>(right);
        }
        return std::nullopt;
    }

    class iterator {
      public:
        using iterator_category = std::input_iterator_tag;
        using value_type = int;
        using difference_type = std::ptrdiff_t;
        using pointer = const int*;
        using reference = const int&;

        iterator() = default;
        explicit iterator(CenterToEdgeSequence* sequence) : sequence_(sequence) { ++*this; }
        const int& operator*() const { return current_; }
        iterator& operator++() {
            const auto next = sequence_->Next();
            if (next) {
                current_ = *next;
            } else {
                sequence_ = nullptr;
            }
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(const iterator& other) const { return sequence_ == other.sequence_; }

      private:
        CenterToEdgeSequence* sequence_ = nullptr;
        int current_ = 0;
    };

    iterator begin() { return iterator(this); }
    iterator end() { return iterator(); }

  private:
    int start_;
    int end_;
    int middle_;
    long long step_ = 0;
    bool leftTaken_ = false;
    bool done_ = false;
};

}  // namespace core
