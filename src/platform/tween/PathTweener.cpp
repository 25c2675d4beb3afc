/*
 * Moves a value along a polyline by distance travelled. Startup builds the points and their
 * running lengths, PointAt turns a fraction into a position, and Apply hands that position to the
 * setter. Before Startup has run there are no points, and PointAt gives a default vector.
 */
#include "platform/tween/PathTweener.h"

#include <algorithm>

namespace platform::tween {

PathTweener::PathTweener(Getter getter, Setter setter, std::vector<Vector3> waypoints, float duration,
                         Ease ease)
    : Tweener(duration, ease),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      waypoints_(std::move(waypoints)) {}

void PathTweener::Startup() {
    // Cleared first so that a repeated start does not append to the old path. Both vectors stay
    // the same size, with cumulative_[0] = 0.
    points_.clear();
    cumulative_.clear();
    points_.push_back(getter_ ? getter_() : (waypoints_.empty() ? Vector3{} : waypoints_.front()));
    points_.insert(points_.end(), waypoints_.begin(), waypoints_.end());
    length_ = 0;
    cumulative_.push_back(0);
    for (std::size_t i = 1; i < points_.size(); ++i) {
        length_ += Vector3::Distance(points_[i - 1], points_[i]);
        cumulative_.push_back(length_);
    }
}

Vector3 PathTweener::PointAt(float fraction) const {
    if (points_.empty()) return {};
    // With no length there is nothing to travel, so the value jumps to the last point at fraction
    // 1.
    if (length_ <= 0) return fraction >= 1 ? points_.back() : points_.front();
    const float distance = fraction * length_;
    if (distance <= 0) {
        // Before the start (a back ease): along the first segment, extended backwards.
        if (points_.size() < 2) return points_.front();
        const float first = cumulative_[1];
        return first > 0 ? Vector3::Lerp(points_[0], points_[1], distance / first) : points_.front();
    }
    for (std::size_t i = 1; i < points_.size(); ++i) {
        const float segment = cumulative_[i] - cumulative_[i - 1];
        // With segments of length 3 and 1, fraction 0.875 is distance 3.5, halfway along the
        // second. The last segment also takes distances beyond the end.
        if (distance <= cumulative_[i] || i + 1 == points_.size()) {
            // Repeated waypoints make a segment of zero length, which must not be divided by.
            if (segment <= 0) return points_[i];
            return Vector3::Lerp(points_[i - 1], points_[i], (distance - cumulative_[i - 1]) / segment);
        }
    }
    return points_.back();
}

void PathTweener::Apply(float eased) {
    if (setter_) setter_(PointAt(eased));
}

void PathTweener::ReleaseFunctions() {
    Tweener::ReleaseFunctions();
    getter_ = nullptr;
    setter_ = nullptr;
}

}  // namespace platform::tween
