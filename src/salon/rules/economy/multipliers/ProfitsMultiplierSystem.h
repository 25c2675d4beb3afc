/*
 * Declares the system that owns the multiplier controllers and the service that saves and restores
 * them. The system keeps the full list for searches and a second list of running ones for the
 * totals, both sharing the same controllers. The persistence service keeps no state of its own and
 * reaches the controllers through the system.
 */
#pragma once

#include <memory>

#include "salon/rules/economy/multipliers/IProfitsMultiplierSystem.h"
#include "salon/rules/economy/multipliers/Secondary/IProfitsMultiplierControllerFactory.h"
#include "salon/rules/economy/multipliers/Secondary/IProfitsMultiplierStaticModelsService.h"

namespace salon::rules {

// One controller per multiplier of the game data; a multiplier counts toward the totals from the tick
// that notices it running until the tick that notices its end.
class ProfitsMultiplierSystem : public IProfitsMultiplierSystem {
  public:
    ProfitsMultiplierSystem(
        std::shared_ptr<Secondary::IProfitsMultiplierStaticModelsService> staticModels,
        std::shared_ptr<Secondary::IProfitsMultiplierControllerFactory> controllerFactory);

    // A reference to the live list, which Initialize and Dispose empty; copy it to keep the
    // controllers beyond those calls.
    [[nodiscard]] const Controllers& Multipliers() const override { return multipliers_; }
    void Initialize() override;
    void Tick(float deltaTime) override;
    void Dispose() override { multipliers_.clear(); }
    [[nodiscard]] Controllers Find(const Filter& filter) const override;
    [[nodiscard]] std::shared_ptr<ProfitsMultiplierController> FindFirst(const Filter& filter) const override;
    [[nodiscard]] std::shared_ptr<ProfitsMultiplierController> Find(const std::string& id) const override;
    [[nodiscard]] float GetTotalMultiplierForResource(const std::string& resource) const override;

  private:
    std::shared_ptr<Secondary::IProfitsMultiplierStaticModelsService> staticModels_;
    std::shared_ptr<Secondary::IProfitsMultiplierControllerFactory> controllerFactory_;
    // In the order of the game data's table, which decides what FindFirst returns.
    Controllers multipliers_;
    // Changed by Tick, so it can trail the controllers' own IsActive by up to one tick.
    Controllers activeMultipliers_;
    // Filled and emptied within a single Tick; it carries nothing over to the next one.
    Controllers multipliersToDeactivate_;
};

class ProfitsMultiplierPersistenceService : public IProfitsMultiplierPersistenceService {
  public:
    // The system may be null: saving then gives an empty record and loading does nothing.
    explicit ProfitsMultiplierPersistenceService(std::shared_ptr<IProfitsMultiplierSystem> system)
        : system_(std::move(system)) {}

    [[nodiscard]] ProfitsMultiplierSystemPersistentModel GeneratePersistentData() const override;
    void LoadPersistentData(const ProfitsMultiplierSystemPersistentModel& data) override;

  private:
    std::shared_ptr<IProfitsMultiplierSystem> system_;
};

}  // namespace salon::rules
