/*
 * Turns a zone model into the matching salon controller. Create first narrows the model to the
 * salon's own type, then reads the zone type and controller type from its static record and calls
 * one of three stored factories. The factories are either handed in ready-made or built from
 * shared dependencies by the second constructor, which delegates to the first.
 */
#include "salon/rules/wiring/VeskoZoneControllerFactory.h"

#include <utility>

#include "core/debug/Debug.h"
#include "salon/rules/utilities/StringExtensions.h"

namespace salon::rules {

// An empty factory is accepted here; Create then returns null for zones of that kind.
VeskoZoneControllerFactory::VeskoZoneControllerFactory(Factory<VeskoZoneController> zoneFactory,
                                                       Factory<UpgradeableZoneController> upgradeableFactory,
                                                       Factory<ReceptionController> receptionFactory)
    : zoneFactory_(std::move(zoneFactory)),
      upgradeableFactory_(std::move(upgradeableFactory)),
      receptionFactory_(std::move(receptionFactory)) {}

// The lambdas capture by value, so each holds its own shared pointers to the dependencies. They
// stay alive as long as the factory does, and the controllers it makes all work over the same
// settings and services.
VeskoZoneControllerFactory::VeskoZoneControllerFactory(
    std::shared_ptr<modules::zones::Secondary::IZoneSettings> settings,
    std::shared_ptr<const modules::zones::ZoneSubControllerFactories> factories,
    std::shared_ptr<const VeskoZoneServices> services,
    std::shared_ptr<const ReceptionServices> receptionServices)
    : VeskoZoneControllerFactory(
          [=](std::shared_ptr<VeskoZoneModel> model) {
              return std::make_shared<VeskoZoneController>(std::move(model), settings, factories, services);
          },
          [=](std::shared_ptr<VeskoZoneModel> model) {
              return std::make_shared<UpgradeableZoneController>(std::move(model), settings, factories,
                                                                 services);
          },
          [=](std::shared_ptr<VeskoZoneModel> model) {
              return std::make_shared<ReceptionController>(std::move(model), settings, factories, services,
                                                           receptionServices);
          }) {}

std::shared_ptr<modules::zones::ZoneController> VeskoZoneControllerFactory::Create(
    std::shared_ptr<modules::zones::ZoneModel> model) {
    auto salonModel = std::dynamic_pointer_cast<VeskoZoneModel>(model);
    // The cast also gives null for a null model, which is why the message below checks the model
    // before reading its id.
    if (!salonModel) {
        core::Debug::LogError(
            "#Zones# Failed to create controller for zone with id = " + (model ? model->id : std::string()) +
            ". Model provided could not be casted correctly.");
        return nullptr;
    }
    const auto& record = *salonModel->zoneStaticModel;
    // Both types are worked out before a factory runs, because make moves the salon model away.
    const auto zoneType = StringExtensions::ToEnumType<eZoneType>(record.zoneType);
    const auto controllerType = StringExtensions::ToEnumType<eControllerType>(record.controllerType);
    // Calling an empty std::function would throw, so an unset factory gives null instead. The
    // model is captured by reference and moved out, so make can serve only one call per Create;
    // the returns below ensure that.
    const auto make = [&](const auto& factory) -> std::shared_ptr<modules::zones::ZoneController> {
        return factory ? factory(std::move(salonModel)) : nullptr;
    };
    // The zone type is tested first, so a ReceptionArea record whose controller type is
    // Upgradeable still becomes a reception.
    if (zoneType == eZoneType::ReceptionArea) return make(receptionFactory_);
    if (controllerType == eControllerType::Upgradeable) return make(upgradeableFactory_);
    return make(zoneFactory_);
}

}  // namespace salon::rules
