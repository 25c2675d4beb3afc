#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "modules/managers/Primary/IManagerService.h"
#include "modules/managers/Secondary/IManagerStaticModelsService.h"
#include "modules/managers/Secondary/IManagersServiceEventListener.h"

namespace data::save {
class ISaveService;
}

namespace modules::managers {

// The module's own manager service: a list of hired ids over the definitions, the scene's figures
// shown locked or unlocked, and a save of the whole game after every hire. A missing port skips its step.
class ManagersService : public Primary::IManagerService {
  public:
    static constexpr const char* PROFITS_TYPE = "Profits";
    static constexpr const char* OFFLINE_TYPE = "Offline";
    static constexpr const char* NO_ADS_MANAGER = "NO_ADS";

    ManagersService(std::shared_ptr<Secondary::IManagerStaticModelsService> staticModelService,
                    std::shared_ptr<data::save::ISaveService> saveService,
                    std::shared_ptr<Secondary::IManagersServiceEventListener> listener);

    void Initialize() override;
    void InitializeScene(Secondary::IManagersView& managersView) override;
    void Dispose() override;
    void Load(const ManagerServicePersistentModel& persistentModel) override;
    [[nodiscard]] ManagerServicePersistentModel Save() const override;
    // An undefined or already hired manager is ignored.
    void HireManager(const std::string& managerId) override;
    [[nodiscard]] float GetUnlockedManagerBonusByType(const std::string& type) const override;
    [[nodiscard]] int GetUnlockedManagerCountByType(const std::string& type) const override;
    [[nodiscard]] float GetManagerMaxBonusByType(const std::string& type) const override;
    [[nodiscard]] bool HasManager(const std::string& managerId) const override;
    [[nodiscard]] int TotalManagerHired() const { return static_cast<int>(unlockedManagers_.size()); }

  protected:
    [[nodiscard]] std::shared_ptr<const ManagerStaticModel> Find(const std::string& id) const;
    // Keeps the scene's figures by id; a repeated id keeps the first with an error line.
    void AddViews(Secondary::IManagersView& managersView);

    std::vector<std::string> unlockedManagers_;
    std::map<std::string, std::shared_ptr<Secondary::IManagerView>> managerViews_;
    std::shared_ptr<Secondary::IManagerStaticModelsService> staticModelService_;
    std::shared_ptr<data::save::ISaveService> saveService_;
    std::shared_ptr<Secondary::IManagersServiceEventListener> listener_;
};

}  // namespace modules::managers
