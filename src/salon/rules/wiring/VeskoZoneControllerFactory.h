#pragma once

#include <functional>
#include <memory>

#include "modules/zones/Secondary/IZoneControllerFactory.h"
#include "salon/rules/reception/ReceptionController.h"
#include "salon/rules/zones/UpgradeableZoneController.h"
#include "salon/rules/zones/VeskoZoneController.h"

namespace salon::rules {

// The salon controller of a salon zone model: a reception for a ReceptionArea zone, an upgradeable zone
// for the controller type Upgradeable, a plain salon zone otherwise.
class VeskoZoneControllerFactory : public modules::zones::Secondary::IZoneControllerFactory {
  public:
    template <class T>
    using Factory = std::function<std::shared_ptr<T>(std::shared_ptr<VeskoZoneModel>)>;

    VeskoZoneControllerFactory(Factory<VeskoZoneController> zoneFactory,
                               Factory<UpgradeableZoneController> upgradeableFactory,
                               Factory<ReceptionController> receptionFactory);
    // Factories that construct each kind over these dependencies.
    VeskoZoneControllerFactory(std::shared_ptr<modules::zones::Secondary::IZoneSettings> settings,
                               std::shared_ptr<const modules::zones::ZoneSubControllerFactories> factories,
                               std::shared_ptr<const VeskoZoneServices> services,
                               std::shared_ptr<const ReceptionServices> receptionServices);

    // None, with a log line, for a model that is not a salon zone model.
    [[nodiscard]] std::shared_ptr<modules::zones::ZoneController> Create(
        std::shared_ptr<modules::zones::ZoneModel> model) override;

  private:
    Factory<VeskoZoneController> zoneFactory_;
    Factory<UpgradeableZoneController> upgradeableFactory_;
    Factory<ReceptionController> receptionFactory_;
};

}  // namespace salon::rules
