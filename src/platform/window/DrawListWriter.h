#pragma once

#include <cstddef>

#include "platform/window/DrawItem.h"

namespace platform::window {

// Builds a draw list again over the items of the last one: a reused item is reset to a new one's values,
// keeping the memory of its strings and runs, so that a frame of thousands of items constructs and destroys
// few of them.
class DrawListWriter {
  public:
    explicit DrawListWriter(DrawList& list) : list_(list) {}

    // Starts the list afresh; its items stay in place until Finish.
    void Start() { used_ = 0; }
    // The list holds the items added since Start, and no others.
    void Finish() { list_.resize(used_); }

    DrawItem& Add() {
        if (used_ == list_.size()) return list_.emplace_back(), list_[used_++];
        DrawItem& item = list_[used_++];
        item.Reset();
        return item;
    }
    // Takes back the last item added.
    void DropLast() { --used_; }
    [[nodiscard]] std::size_t size() const { return used_; }
    [[nodiscard]] DrawItem& operator[](std::size_t index) { return list_[index]; }
    [[nodiscard]] DrawItem& back() { return list_[used_ - 1]; }

  private:
    DrawList& list_;
    std::size_t used_ = 0;
};

}  // namespace platform::window
