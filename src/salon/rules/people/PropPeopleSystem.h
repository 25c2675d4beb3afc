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
    void Initialize() override { propPeople_.clear(); }
    void Dispose() override;
    void RefreshPropPeople() override;

    [[nodiscard]] int LastId() const { return lastId_; }

  private:
    void SpawnPropPeople(const std::string& templateId);

    std::shared_ptr<Secondary::IPropPeopleStaticModelsService> staticModels_;
    std::shared_ptr<modules::people::Primary::IPeopleSystem> peopleSystem_;
    std::shared_ptr<modules::statistics::Primary::IStatisticsSystem> statistics_;
    // Prop record id -> the person, in spawn order.
    nlohmann::ordered_map<std::string, std::shared_ptr<VeskoPeopleController>> propPeople_;
    int lastId_ = 0;
};

}  // namespace salon::rules
