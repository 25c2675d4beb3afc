#pragma once

#include <cstdint>

#include "platform/values/Vector.h"

namespace modules::walk {

// One timed stretch of a walk, straight or a quadratic curve; a plain value copied between a walker's ring,
// the walk system's slots and the job's copy.
struct UnitWalkSegment {
    std::int32_t inUse = 0;    // 1: the job moves the walker with it
    std::int32_t isCurve = 0;  // 1: quadratic curve through curvePivotPoint
    double StartTime = 0;      // walk-clock seconds; -1 marks an empty ring entry
    platform::Vector3 Start;
    platform::Vector3 Direction;  // unit vector Start to End, zero when they are closer than 1e-5
    platform::Vector3 End;
    platform::Vector3 curvePivotPoint;
    double EndTime = 0;              // StartTime + MaxTimeToReachEnd
    double MaxTimeToReachEnd = 0;    // straight-line distance Start to End over the walker's speed
    platform::Vector3 Displacement;  // End - Start

    // Where the straight-line rule puts the walker at walk-clock `time`: Start before the segment (or for
    // one without a duration), End after it, in between along Displacement.
    [[nodiscard]] platform::Vector3 GetPositionAt(double time) const;

    template <class V>
    void Describe(V& v) {
        v("inUse", inUse);
        v("isCurve", isCurve);
        v("StartTime", StartTime);
        v("Start", Start);
        v("Direction", Direction);
        v("End", End);
        v("curvePivotPoint", curvePivotPoint);
        v("EndTime", EndTime);
        v("MaxTimeToReachEnd", MaxTimeToReachEnd);
        v("Displacement", Displacement);
    }
};

}  // namespace modules::walk
