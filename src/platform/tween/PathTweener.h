#pragma once

#include <functional>
#include <vector>

#include "platform/tween/Tweener.h"
#include "platform/values/Vector.h"

namespace platform::tween {

// Moves a point along straight segments: from where the getter reads it when the tween starts through
// every waypoint in order, at a speed even over the whole length (the ease shapes progress along it).
// Create it with TweenManager::ToPath.
class PathTweener final : public Tweener {
  public:
    using Getter = std::function<Vector3()>;
    using Setter = std::function<void(const Vector3&)>;

    PathTweener(Getter getter, Setter setter, std::vector<Vector3> waypoints, float duration, Ease ease);

    // The point at a fraction of the path's length (0 the start point, 1 the last waypoint).
    Vector3 PointAt(float fraction) const;
    float length() const { return length_; }

  private:
    void Startup() override;
    void Apply(float eased) override;
    void ReleaseFunctions() override;

    Getter getter_;
    Setter setter_;
    std::vector<Vector3> waypoints_;
    std::vector<Vector3> points_;    // start point, then the waypoints
    std::vector<float> cumulative_;  // length from the start up to each point
    float length_ = 0;
};

}  // namespace platform::tween
