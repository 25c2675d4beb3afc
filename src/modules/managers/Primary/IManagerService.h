/*
 * Sets the contract for a manager service: its life cycle around a scene, the exchange of its
 * state with the save, and the hire and bonus calls the game makes in between.
 */
#pragma once

#include <string>

#include "modules/managers/ManagerServicePersistentModel.h"
#include "modules/managers/Secondary/IManagersView.h"

namespace modules::managers::Primary {

// Hiring managers and reading their bonuses. Order of use: Initialize, Load, InitializeScene, then hires
// and queries.
class IManagerService {
  public:
    virtual ~IManagerService() = default;
    virtual void Initialize() = 0;
    virtual void InitializeScene(Secondary::IManagersView& managersView) = 0;
    virtual void Dispose() = 0;
    // Takes the state from the caller, just as Save returns it; neither one names a storage place.
    virtual void Load(const ManagerServicePersistentModel& persistentModel) = 0;
    [[nodiscard]] virtual ManagerServicePersistentModel Save() const = 0;
    virtual void HireManager(const std::string& managerId) = 0;
    [[nodiscard]] virtual float GetUnlockedManagerBonusByType(const std::string& type) const = 0;
    [[nodiscard]] virtual int GetUnlockedManagerCountByType(const std::string& type) const = 0;
    // Independent of what is hired, unlike the two queries above, so it can serve as the upper end
    // for the unlocked bonus.
    [[nodiscard]] virtual float GetManagerMaxBonusByType(const std::string& type) const = 0;
    [[nodiscard]] virtual bool HasManager(const std::string& managerId) const = 0;
};

}  // namespace modules::managers::Primary
