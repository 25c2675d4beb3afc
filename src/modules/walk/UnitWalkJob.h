#pragma once

#include <cstddef>

#include "modules/walk/UnitWalkSegment.h"

namespace platform {
class Transform;
}

namespace modules::walk {

// The per-frame evaluation of every walker's current segment: the transform at index i follows segment i
// at walk-clock `time`. Runs on the job's threads; reads only `segments`, writes only that transform.
struct UnitWalkJob {
    const UnitWalkSegment* segments = nullptr;
    double time = 0;

    void Execute(std::size_t index, platform::Transform& transform) const;
};

}  // namespace modules::walk
