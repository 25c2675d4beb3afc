/*
 * Keeps the list of running offers in step with the controllers' clocks and moves offer state into
 * and out of the save record. Initialize builds the controllers, loading a save puts the stored
 * state into them, and Refresh then lists what is running and starts what may start. Tick works
 * only on that list, so an offer must pass through Refresh before its end is noticed.
 */
#include "salon/rules/offers/FlashOfferSystem.h"

#include <algorithm>
#include <utility>

namespace salon::rules {

FlashOfferSystem::FlashOfferSystem(std::shared_ptr<Secondary::IFlashOfferStaticModelsService> staticModels,
                                   std::shared_ptr<Secondary::IFlashOfferModelFactory> modelFactory,
                                   std::shared_ptr<Secondary::IFlashOfferControllerFactory> controllerFactory)
    : staticModels_(std::move(staticModels)),
      modelFactory_(std::move(modelFactory)),
      controllerFactory_(std::move(controllerFactory)) {}

void FlashOfferSystem::Initialize() {
    // Starts from empty, so a second call builds new controllers and keeps neither the old ones
    // nor their list entries.
    Dispose();
    if (!staticModels_ || !modelFactory_ || !controllerFactory_) return;
    for (const auto& [id, record] : staticModels_->flashOffers()) {
        if (!record) continue;
        auto model = modelFactory_->Create(record);
        if (!model) continue;
        if (auto controller = controllerFactory_->Create(model)) offers_[id] = std::move(controller);
    }
}

void FlashOfferSystem::Dispose() {
    offers_.clear();
    activeOffers_.clear();
    offersToDeactivate_.clear();
}

bool FlashOfferSystem::IsListedActive(const std::shared_ptr<FlashOfferController>& offer) const {
    return std::ranges::find(activeOffers_, offer) != activeOffers_.end();
}

void FlashOfferSystem::Refresh() {
    for (const auto& [id, offer] : offers_) {
        if (IsListedActive(offer)) continue;
        // Still running from its stored stamp, for example after a load: it is listed without
        // Activate, so the listener is not called.
        if (offer->IsActive()) {
            activeOffers_.push_back(offer);
        } else if (offer->CanBecomeAvailable()) {
            offer->Activate();
            activeOffers_.push_back(offer);
        }
    }
}

void FlashOfferSystem::Tick(float) {
    for (const auto& offer : activeOffers_) {
        if (offer->RemainingTime() <= 0) offersToDeactivate_.push_back(offer);
    }
    // Out of the active list first: an expiry handler may refresh the offers.
    for (const auto& offer : offersToDeactivate_) std::erase(activeOffers_, offer);
    // Moved to a local list before any handler runs, which keeps these offers alive and the loop
    // valid even if a handler disposes of the system's offers.
    const auto expired = std::move(offersToDeactivate_);
    offersToDeactivate_.clear();
    for (const auto& offer : expired) offer->Deactivate();
}

std::shared_ptr<FlashOfferController> FlashOfferSystem::Find(const std::string& id) const {
    const auto found = offers_.find(id);
    return found == offers_.end() ? nullptr : found->second;
}

std::vector<std::shared_ptr<FlashOfferController>> FlashOfferSystem::Find(const Filter& filter) const {
    std::vector<std::shared_ptr<FlashOfferController>> found;
    for (const auto& [id, offer] : offers_) {
        // An empty filter accepts every offer; calling an empty std::function would throw.
        if (!filter || filter(*offer)) found.push_back(offer);
    }
    return found;
}

std::shared_ptr<FlashOfferController> FlashOfferSystem::FindFirst(const Filter& filter) const {
    for (const auto& [id, offer] : offers_) {
        if (!filter || filter(*offer)) return offer;
    }
    return nullptr;
}

FlashOfferSystemPersistentModel FlashOfferPersistenceService::GeneratePersistentData() const {
    FlashOfferSystemPersistentModel record;
    if (!system_) return record;
    for (const auto& [id, offer] : system_->Offers())
        record.flashOffers[id] = offer->GeneratePersistentModel();
    return record;
}

void FlashOfferPersistenceService::LoadPersistentData(const FlashOfferSystemPersistentModel* record) {
    if (!record || !system_) return;
    for (const auto& [key, entry] : record->flashOffers) {
        if (!entry) continue;
        // Matched by the record's own id, not by the map key.
        if (auto offer = system_->Find(entry->id)) offer->LoadPersistentModel(*entry);
    }
    // Refreshed only after all records are in: an offer still holding stamp 0 would look long past
    // its cooldown and could be activated afresh.
    system_->Refresh();
}

}  // namespace salon::rules
