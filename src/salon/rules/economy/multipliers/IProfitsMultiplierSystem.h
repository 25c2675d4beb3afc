/*
 * Contracts for the timed income multipliers: one interface runs and searches them, the other
 * turns their state into save data and back. Initialize builds the list that the searches and the
 * loading of saved records work on, so it has to come first. Tick then keeps up to date which
 * multipliers count toward the totals.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "salon/rules/economy/multipliers/ProfitsMultiplierController.h"

namespace salon::rules {

class IProfitsMultiplierSystem {
  public:
    using Controllers = std::vector<std::shared_ptr<ProfitsMultiplierController>>;
    using Filter = std::function<bool(const ProfitsMultiplierController&)>;

    virtual ~IProfitsMultiplierSystem() = default;
    // Every multiplier, in the table's order.
    [[nodiscard]] virtual const Controllers& Multipliers() const = 0;
    virtual void Initialize() = 0;
    virtual void Tick(float deltaTime) = 0;
    virtual void Dispose() = 0;
    [[nodiscard]] virtual Controllers Find(const Filter& filter) const = 0;
    // Null when nothing matches, so callers must test the result.
    [[nodiscard]] virtual std::shared_ptr<ProfitsMultiplierController> FindFirst(
        const Filter& filter) const = 0;
    [[nodiscard]] virtual std::shared_ptr<ProfitsMultiplierController> Find(const std::string& id) const = 0;
    // The running multipliers of the resource summed; never below 1.
    [[nodiscard]] virtual float GetTotalMultiplierForResource(const std::string& resource) const = 0;
};

class IProfitsMultiplierPersistenceService {
  public:
    virtual ~IProfitsMultiplierPersistenceService() = default;
    // Holds just the multipliers running at the time of the call.
    [[nodiscard]] virtual ProfitsMultiplierSystemPersistentModel GeneratePersistentData() const = 0;
    // Records naming no multiplier are dropped.
    virtual void LoadPersistentData(const ProfitsMultiplierSystemPersistentModel& data) = 0;
};

}  // namespace salon::rules
