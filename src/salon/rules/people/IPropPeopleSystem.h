#pragma once

#include <memory>
#include <vector>

namespace salon::rules {

class VeskoPeopleController;

// The scene's prop people: each appears once its statistic reaches its value and stays for the scene.
class IPropPeopleSystem {
  public:
    virtual ~IPropPeopleSystem() = default;
    [[nodiscard]] virtual std::vector<std::shared_ptr<VeskoPeopleController>> PropPeople() const = 0;
    virtual void Initialize() = 0;
    // Despawns every prop person.
    virtual void Dispose() = 0;
    // Spawns every prop person that has become due.
    virtual void RefreshPropPeople() = 0;
};

}  // namespace salon::rules
