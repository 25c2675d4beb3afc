#pragma once

#include <memory>

#include "modules/city/Secondary/ICityPathfindingSystem.h"

namespace platform {
class TaskRunner;
}
namespace platform::pathfinding {
class Pathfinder;
}

namespace salon::game::city {

// Rescans the walkable graph of the loaded scenes once the current frame has ended; the caller does not
// wait for it.
class VeskoCityPathfindingSystem final : public modules::city::Secondary::ICityPathfindingSystem {
  public:
    VeskoCityPathfindingSystem(std::shared_ptr<platform::TaskRunner> tasks,
                               std::weak_ptr<platform::pathfinding::Pathfinder> pathfinder)
        : tasks_(std::move(tasks)), pathfinder_(std::move(pathfinder)) {}

    void Rebuild() override;

  private:
    std::shared_ptr<platform::TaskRunner> tasks_;
    std::weak_ptr<platform::pathfinding::Pathfinder> pathfinder_;
};

}  // namespace salon::game::city
