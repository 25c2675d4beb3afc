#pragma once

#include <memory>
#include <string>

#include "data/records/templates/BuildingDynamicModel.h"
#include "data/records/templates/BuildingStaticModel.h"
#include "platform/di/Factory.h"

namespace data::records::templates {

// A template building at run time: its definition with its state. Per-level lookups clamp the level into
// the list (below 0 reads entry 0, beyond the last entry the last); an empty list reads as 0 or "none".
// Without a definition or a state the texts read as empty.
class Building {
  public:
    using Factory = platform::Factory<Building(std::shared_ptr<BuildingStaticModel>,
                                               std::shared_ptr<BuildingDynamicModel>)>;

    Building() = default;
    Building(std::shared_ptr<BuildingStaticModel> templateModel, std::shared_ptr<BuildingDynamicModel> data);
    virtual ~Building() = default;

    virtual void Init(std::shared_ptr<BuildingStaticModel> templateModel,
                      std::shared_ptr<BuildingDynamicModel> data);

    std::shared_ptr<BuildingStaticModel> Template;
    std::shared_ptr<BuildingDynamicModel> Data;

    // From the state.
    [[nodiscard]] std::string Id() const;
    [[nodiscard]] int Level() const;
    [[nodiscard]] int StoredResources() const;
    [[nodiscard]] int LastProductionTime() const;
    [[nodiscard]] int StartBuildTime() const;
    [[nodiscard]] bool IsBuilding() const;
    [[nodiscard]] bool IsBoosted() const;
    [[nodiscard]] int BoostStartTime() const;

    // From the definition.
    [[nodiscard]] std::string TemplateId() const;
    [[nodiscard]] std::string Name() const;
    [[nodiscard]] int Width() const;
    [[nodiscard]] int Height() const;
    [[nodiscard]] std::string Category() const;
    [[nodiscard]] std::string WorkerRequired() const;
    [[nodiscard]] int BoostDuration() const;
    [[nodiscard]] double BoostFactor() const;
    // Entry 0 of "build_duration" is the creation, so the last level is its length - 1.
    [[nodiscard]] int MaxLevel() const;

    // resourceIndex 0 reads "build_resource_1"/"build_cost_1", 1 the second pair; any other gives "none"/0.
    [[nodiscard]] std::string GetBuildResource(int level, int resourceIndex) const;
    [[nodiscard]] int GetBuildCost(int level, int resourceIndex) const;
    [[nodiscard]] int GetBuildDuration(int level) const;
    [[nodiscard]] int GetExperienceReward(int level) const;
    [[nodiscard]] int GetMainBuildingRequirement(int level) const;
    [[nodiscard]] int GetMaxPerMainBuildingLevel(int mainBuildingLevel) const;
    [[nodiscard]] std::string GetResourceProduced(int level) const;
    [[nodiscard]] int GetResourceProduction(int level) const;
    [[nodiscard]] int GetResourceStorage(int level) const;
    [[nodiscard]] int GetBoostCost(int level) const;
};

}  // namespace data::records::templates
