#pragma once

#include <memory>
#include <nlohmann/ordered_map.hpp>
#include <string>
#include <vector>

#include "salon/rules/people/IPropPeopleSystem.h"
#include "salon/rules/people/Secondary/IPropPeopleStaticModelsService.h"

namespace modules::people::Primary {
class IPeopleSystem;
}
namespace modules::statistics::Primary {
class IStatisticsSystem;
}

namespace salon::rules {

// Spawns each prop record once its integer statistic reaches its value; a spawned prop person is hidden
// at once (its machine shows it) and never despawned before Dispose. Nothing is saved.
class PropPeopleSystem : public IPropPeopleSystem {
  public:
    PropPeopleSystem(std::shared_ptr<Secondary::IPropPeopleStaticModelsService> staticModels,
                     std::shared_ptr<modules::people::Primary::IPeopleSystem> peopleSystem,
                     std::shared_ptr<modules::statistics::Primary::IStatisticsSystem> statistics);

    [[nodiscard]] std::vector<std::shared_ptr<VeskoPeopleController>> PropPeople() const override;
    void Initialize() override { _propPeople.clear(); }
    void Dispose() override;
    void RefreshPropPeople() override;

    [[nodiscard]] int LastId() const { return _lastId; }

  private:
    void SpawnPropPeople(const std::string& templateId);

    std::shared_ptr<Secondary::IPropPeopleStaticModelsService> _staticModels;
    std::shared_ptr<modules::people::Primary::IPeopleSystem> _peopleSystem;
    std::shared_ptr<modules::statistics::Primary::IStatisticsSystem> _statistics;
    // Prop record id -> the person, in spawn order.
    nlohmann::ordered_map<std::string, std::shared_ptr<VeskoPeopleController>> _propPeople;
    int _lastId = 0;
};

}  // namespace salon::rules
