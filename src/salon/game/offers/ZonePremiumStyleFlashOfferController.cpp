/*
 * Runs an offer for one zone's premium furniture style. Activation draws a zone from the eligible
 * ones, stores its id in the model and puts the offer into that zone's bubble; deactivation finds
 * the zone by that id and undoes both. The id, not a zone pointer, is what is saved, so loading
 * has to find the zone and test it again before the bubble returns.
 */
#include "salon/game/offers/ZonePremiumStyleFlashOfferController.h"

#include <utility>

#include "modules/zones/Primary/IZonesSystem.h"
#include "salon/rules/offers/ZonePremiumStyleFlashOfferPersistentModel.h"
#include "salon/rules/zones/VeskoZoneController.h"

namespace salon::game::offers {

// The base is initialized before the members, so it copies the model pointer before zoneModel_
// takes it by move; both then share one model. A null random is replaced by a new generator.
ZonePremiumStyleFlashOfferController::ZonePremiumStyleFlashOfferController(
    std::shared_ptr<ZonePremiumStyleFlashOfferModel> model,
    std::shared_ptr<modules::time::Primary::ITimeService> timeService,
    std::shared_ptr<rules::Secondary::IFlashOfferEventsListener> eventsListener,
    std::shared_ptr<modules::statistics::Primary::IStatisticsSystem> statisticsSystem,
    std::shared_ptr<modules::zones::Primary::IZonesSystem> zonesSystem,
    std::shared_ptr<platform::Random> random)
    : FlashOfferController(model, std::move(timeService), std::move(eventsListener),
                           std::move(statisticsSystem)),
      zoneModel_(std::move(model)),
      zonesSystem_(std::move(zonesSystem)),
      random_(random ? std::move(random) : std::make_shared<platform::Random>()) {}

// A zone without a style object is not eligible; the pointer is tested before the premium checks
// read it.
bool ZonePremiumStyleFlashOfferController::IsEligible(const rules::VeskoZoneController& zone) {
    const auto* style = zone.Style();
    return zone.IsBuilt() && zone.IsSelectable() && style && style->HasPremiumStyle() &&
           !style->HasPurchasedPremiumStyle();
}

std::vector<std::shared_ptr<rules::VeskoZoneController>> ZonePremiumStyleFlashOfferController::EligibleZones()
    const {
    std::vector<std::shared_ptr<rules::VeskoZoneController>> eligible;
    // Locking keeps the zones system alive during the loop. Once it is gone the list is empty and
    // the offer cannot become available.
    const auto zones = zonesSystem_.lock();
    if (!zones) return eligible;
    for (const auto& zone : zones->Zones()) {
        auto salonZone = std::dynamic_pointer_cast<rules::VeskoZoneController>(zone);
        if (salonZone && IsEligible(*salonZone)) eligible.push_back(std::move(salonZone));
    }
    return eligible;
}

std::shared_ptr<rules::VeskoZoneController> ZonePremiumStyleFlashOfferController::FindZone(
    const std::string& id) const {
    const auto zones = zonesSystem_.lock();
    // An empty id stands for an offer without a zone, so it is not looked up.
    if (!zones || id.empty()) return nullptr;
    return std::dynamic_pointer_cast<rules::VeskoZoneController>(zones->Find(id));
}

bool ZonePremiumStyleFlashOfferController::CanBecomeAvailableInternal() const {
    return !EligibleZones().empty();
}

void ZonePremiumStyleFlashOfferController::Attach(rules::VeskoZoneController& zone) {
    // The bubble receives a shared pointer to this offer, so the controller must itself be owned
    // by a shared_ptr. A zone without a bubble is skipped.
    if (auto* bubble = zone.FlashOffer()) bubble->SetFlashOffer(shared_from_this());
}

void ZonePremiumStyleFlashOfferController::ActivateInternal() {
    const auto eligible = EligibleZones();
    // With no eligible zone the model stays as it was.
    if (eligible.empty()) return;
    // Relies on Range leaving out its upper bound: with three zones the index has to be 0, 1 or 2.
    // The list is not empty here, so the range holds at least one index.
    const auto& zone =
        eligible[static_cast<std::size_t>(random_->Range(0, static_cast<int>(eligible.size())))];
    // The model is filled before the bubble gets the offer, so that whatever reads it from there
    // finds the new zone and an unopened state.
    zoneModel_->HasBeenOpened = false;
    zoneModel_->ZoneId = zone->model()->id;
    Attach(*zone);
}

void ZonePremiumStyleFlashOfferController::DeactivateInternal() {
    // The zone must be looked up before its id is cleared below. If it no longer exists, only the
    // model is reset.
    if (const auto zone = FindZone(zoneModel_->ZoneId)) {
        if (auto* bubble = zone->FlashOffer()) bubble->SetFlashOffer(nullptr);
    }
    zoneModel_->ZoneId.clear();
    zoneModel_->HasBeenOpened = false;
}

std::shared_ptr<rules::FlashOfferPersistentModel>
ZonePremiumStyleFlashOfferController::GeneratePersistentModel() const {
    auto record = std::make_shared<rules::ZonePremiumStyleFlashOfferPersistentModel>();
    record->id = zoneModel_->StaticModel->id;
    record->lastActivationTimestamp = zoneModel_->LastActivationTimestamp;
    record->hasBeenOpened = zoneModel_->HasBeenOpened;
    record->zoneId = zoneModel_->ZoneId;
    return record;
}

void ZonePremiumStyleFlashOfferController::LoadPersistentModel(
    const rules::FlashOfferPersistentModel& record) {
    const auto* zoneRecord = dynamic_cast<const rules::ZonePremiumStyleFlashOfferPersistentModel*>(&record);
    // A record of another class or another offer's id is ignored and the current state is kept.
    if (!zoneRecord || zoneRecord->id != zoneModel_->StaticModel->id) return;
    zoneModel_->LastActivationTimestamp = zoneRecord->lastActivationTimestamp;
    zoneModel_->HasBeenOpened = zoneRecord->hasBeenOpened;
    zoneModel_->ZoneId = zoneRecord->zoneId;
    // The saved fields are restored even for an offer that is not active; only the bubble and the
    // event depend on the checks from here on.
    if (zoneModel_->ZoneId.empty() || !IsActive()) return;
    const auto zone = FindZone(zoneModel_->ZoneId);
    // The premium style may have been bought since the save: no bubble, no badge for a sold offer.
    if (!zone || !IsEligible(*zone)) return;
    // Loading does not pass through ActivateInternal, so the bubble is set here and the listener
    // told directly. The saved zone is kept and no new one is drawn.
    Attach(*zone);
    if (eventsListener_) eventsListener_->OnFlashOfferAvailable(*this);
}

}  // namespace salon::game::offers
