/*
 * Creates the model and then the controller of a flash offer from its static record. Both
 * factories translate the record's type string through TypeOf, and the controller factory also
 * requires the model to be of the zone premium-style class. Null means no offer could be made: the
 * controller factory logs a null model or an unrecognized type, while the model factory returns
 * null silently.
 */
#include <memory>
#include <string>

#include "modules/statistics/Primary/IStatisticsSystem.h"
#include "modules/time/Primary/ITimeService.h"
#include "modules/zones/Primary/IZonesSystem.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "salon/game/offers/FlashOfferControllerFactory.h"
#include "salon/game/offers/FlashOfferModelFactory.h"
#include "salon/game/offers/ZonePremiumStyleFlashOfferController.h"
#include "salon/rules/offers/eFlashOfferType.h"

namespace salon::game::offers {
namespace {

// Compares the record's type with each enum name; the default-constructed argument only selects
// the enum. A string matching no name gives Unknown, which both factories turn away.
rules::eFlashOfferType TypeOf(const rules::FlashOfferStaticModel& record) {
    for (const auto& [value, name] : JsonEnumNames(rules::eFlashOfferType{}))
        if (name == record.type) return value;
    return rules::eFlashOfferType::Unknown;
}

}  // namespace

std::shared_ptr<rules::FlashOfferModel> FlashOfferModelFactory::Create(
    const std::shared_ptr<const rules::FlashOfferStaticModel>& staticModel) {
    // The null check must come first, because TypeOf reads the record.
    if (!staticModel || TypeOf(*staticModel) == rules::eFlashOfferType::Unknown) return nullptr;
    return std::make_shared<ZonePremiumStyleFlashOfferModel>(staticModel);
}

std::shared_ptr<rules::FlashOfferController> FlashOfferControllerFactory::Create(
    const std::shared_ptr<rules::FlashOfferModel>& model) {
    if (!model || !model->StaticModel) {
        platform::Log::Error("#FlashOffer# Null model received for controller factory.");
        return nullptr;
    }
    const auto& record = *model->StaticModel;
    // The cast shares ownership, so the controller works on the same model object the caller holds
    // and not on a copy.
    auto zoneModel = std::dynamic_pointer_cast<ZonePremiumStyleFlashOfferModel>(model);
    if (TypeOf(record) != rules::eFlashOfferType::ZonePremiumStyle || !zoneModel) {
        platform::Log::Error("#FlashOffer# No offer type recognized for offer " + record.id + " with type " +
                             record.type);
        return nullptr;
    }
    const auto container = container_.Get();
    // Without a container there is nothing to take the services from, and this case is not logged.
    if (!container) return nullptr;
    // Unbound services are handed over as null. The controller replaces a missing Random with its
    // own, and without a zones system it finds no eligible zone.
    return std::make_shared<ZonePremiumStyleFlashOfferController>(
        std::move(zoneModel), container->TryResolve<modules::time::Primary::ITimeService>(),
        container->TryResolve<rules::Secondary::IFlashOfferEventsListener>(),
        container->TryResolve<modules::statistics::Primary::IStatisticsSystem>(),
        container->TryResolve<modules::zones::Primary::IZonesSystem>(),
        container->TryResolve<platform::Random>());
}

}  // namespace salon::game::offers
