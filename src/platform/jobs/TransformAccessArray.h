#pragma once

#include <cstddef>
#include <vector>

#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"

namespace platform::jobs {

// The objects whose transforms a job writes, by index, up to a fixed capacity. A destroyed object keeps its
// index and is skipped by the job.
class TransformAccessArray {
  public:
    explicit TransformAccessArray(std::size_t capacity) : capacity_(capacity) { objects_.reserve(capacity); }

    // The new entry's index, or -1 when the array is full.
    int Add(Ref<GameObject> object);
    [[nodiscard]] std::size_t length() const { return objects_.size(); }
    [[nodiscard]] std::size_t capacity() const { return capacity_; }
    // The transform at `index`, or null when its object is gone or the index is out of range.
    [[nodiscard]] Transform* TransformAt(std::size_t index) const;

  private:
    std::size_t capacity_;
    std::vector<Ref<GameObject>> objects_;
};

}  // namespace platform::jobs
