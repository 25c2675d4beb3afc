/*
 * Evaluates one slot's segment at the job's clock and writes the result to its transform: clamped
 * to Start or End outside the segment's time, otherwise along a line or a quadratic Bezier curve.
 */
#include "modules/walk/UnitWalkJob.h"

#include <cmath>

#include "platform/objects/Transform.h"
#include "platform/values/Quaternion.h"

namespace modules::walk {

void UnitWalkJob::Execute(std::size_t index, platform::Transform& transform) const {
    const UnitWalkSegment& s = segments[index];
    if (s.inUse < 1) return;
    // Tested before the division below, which a zero or NaN duration would spoil.
    if (s.StartTime > time || s.MaxTimeToReachEnd == 0 || std::isnan(s.MaxTimeToReachEnd)) {
        transform.SetPosition(s.Start);
        return;
    }
    if (s.StartTime + s.MaxTimeToReachEnd < time) {
        transform.SetPosition(s.End);
        return;
    }
    const auto l = static_cast<float>((time - s.StartTime) / s.MaxTimeToReachEnd);
    if (s.isCurve != 0) {
        const float u = 1 - l;
        // The weights add up to 1: l = 0.5 gives 0.25 Start, 0.5 pivot and 0.25 End.
        transform.SetPosition(s.Start * (u * u) + s.curvePivotPoint * (2 * u * l) + s.End * (l * l));
        const platform::Vector3 tangent =
            (s.curvePivotPoint - s.Start) * (2 * u) + (s.End - s.curvePivotPoint) * (2 * l);
        // A curve folded onto one point has no direction to face: the rotation stays.
        if (tangent.SqrMagnitude() > 0) transform.SetRotation(platform::Quaternion::LookRotation(tangent));
        return;
    }
    transform.SetPosition(s.Start + s.Displacement * l);
}

}  // namespace modules::walk
