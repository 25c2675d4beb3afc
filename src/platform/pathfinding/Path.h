#pragma once

#include <string>
#include <vector>

#include "platform/values/Vector.h"

namespace platform::pathfinding {

// A path-finding result. Holders claim it while they keep it and release it when done; a claim or release
// out of turn is logged and changes nothing.
class Path {
  public:
    virtual ~Path() = default;

    // The points to walk: the first is the requested start, the last the goal snapped to the graph.
    std::vector<Vector3> vectorPath;
    bool error = false;
    std::string errorLog;

    void Claim(const void* owner);
    void Release(const void* owner);
    [[nodiscard]] bool IsClaimedBy(const void* owner) const;
    [[nodiscard]] std::size_t claimCount() const { return claims_.size(); }

  private:
    std::vector<const void*> claims_;
};

// A path between two world points.
class ABPath : public Path {
  public:
    Vector3 startPoint;
    Vector3 endPoint;
};

}  // namespace platform::pathfinding
