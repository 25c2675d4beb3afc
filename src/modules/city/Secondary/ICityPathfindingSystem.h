#pragma once

namespace modules::city::Secondary {

class ICityPathfindingSystem {
  public:
    virtual ~ICityPathfindingSystem() = default;
    // Recomputes the path-finding graph for the scenes now loaded.
    virtual void Rebuild() = 0;
};

}  // namespace modules::city::Secondary
