#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "modules/managers/ManagersService.h"
#include "modules/managers/Primary/IManagerService.h"
#include "modules/managers/Secondary/IManagerStaticModelsService.h"
#include "modules/managers/Secondary/IManagersServiceEventListener.h"

namespace data::save {
class ISaveService;
}

namespace salon::rules {

// The salon's manager service over the module's: within a type only the best hired manager counts, and only
// that manager's figure is shown. A missing port skips its step.
class VeskoManagersService : public modules::managers::ManagersService {
  public:
    VeskoManagersService(
        std::shared_ptr<modules::managers::Secondary::IManagerStaticModelsService> staticModelService,
        std::shared_ptr<data::save::ISaveService> saveService,
        std::shared_ptr<modules::managers::Secondary::IManagersServiceEventListener> listener);

    void InitializeScene(modules::managers::Secondary::IManagersView& managersView) override;
    // An undefined or already hired manager is ignored.
    void HireManager(const std::string& managerId) override;
    // The best hired value of the type; 0 with none.
    [[nodiscard]] float GetUnlockedManagerBonusByType(const std::string& type) const override;
    // The best value among all records of the type; 0 with none.
    [[nodiscard]] float GetManagerMaxBonusByType(const std::string& type) const override;

  private:
    using Definition = std::shared_ptr<const modules::managers::ManagerStaticModel>;

    // The hired manager of the type with the largest value, the later one on a tie; null with none.
    [[nodiscard]] Definition BestHired(const std::string& type) const;
    [[nodiscard]] std::string TypeOf(const std::string& viewId,
                                     const modules::managers::Secondary::IManagerView& view) const;
    void RefreshVisuals(const std::string& type);
    void RefreshAllVisuals();
};

}  // namespace salon::rules
