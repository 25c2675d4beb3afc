/*
 * Interpolates along the straight line from Start to End whatever isCurve says, so on a curve it
 * can differ from the job's position.
 */
#include "modules/walk/UnitWalkSegment.h"

#include <cmath>

namespace modules::walk {

platform::Vector3 UnitWalkSegment::GetPositionAt(double time) const {
    if (StartTime > time || MaxTimeToReachEnd == 0 || std::isnan(MaxTimeToReachEnd)) return Start;
    if (StartTime + MaxTimeToReachEnd < time) return End;
    const auto l = static_cast<float>((time - StartTime) / MaxTimeToReachEnd);
    return Start + Displacement * l;
}

}  // namespace modules::walk
