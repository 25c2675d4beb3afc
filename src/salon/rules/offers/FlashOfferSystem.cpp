#include "salon/rules/offers/FlashOfferSystem.h"

#include <algorithm>
#include <utility>

namespace salon::rules {

FlashOfferSystem::FlashOfferSystem(std::shared_ptr<Secondary::IFlashOfferStaticModelsService> staticModels,
                                   std::shared_ptr<Secondary::IFlashOfferModelFactory> modelFactory,
                                   std::shared_ptr<Secondary::IFlashOfferControllerFactory> controllerFactory)
    : _staticModels(std::move(staticModels)),
      _modelFactory(std::move(modelFactory)),
      _controllerFactory(std::move(controllerFactory)) {}

void FlashOfferSystem::Initialize() {
    Dispose();
    if (!_staticModels || !_modelFactory || !_controllerFactory) return;
    for (const auto& [id, record] : _staticModels->flashOffers()) {
        if (!record) continue;
        auto model = _modelFactory->Create(record);
        if (!model) continue;
        if (auto controller = _controllerFactory->Create(model)) _offers[id] = std::move(controller);
    }
}

void FlashOfferSystem::Dispose() {
    _offers.clear();
    _activeOffers.clear();
    _offersToDeactivate.clear();
}

bool FlashOfferSystem::IsListedActive(const std::shared_ptr<FlashOfferController>& offer) const {
    return std::ranges::find(_activeOffers, offer) != _activeOffers.end();
}

void FlashOfferSystem::Refresh() {
    for (const auto& [id, offer] : _offers) {
        if (IsListedActive(offer)) continue;
        if (offer->IsActive()) {
            _activeOffers.push_back(offer);
        } else if (offer->CanBecomeAvailable()) {
            offer->Activate();
            _activeOffers.push_back(offer);
        }
    }
}

void FlashOfferSystem::Tick(float) {
    for (const auto& offer : _activeOffers) {
        if (offer->RemainingTime() <= 0) _offersToDeactivate.push_back(offer);
    }
    // Out of the active list first: an expiry handler may refresh the offers.
    for (const auto& offer : _offersToDeactivate) std::erase(_activeOffers, offer);
    const auto expired = std::move(_offersToDeactivate);
    _offersToDeactivate.clear();
    for (const auto& offer : expired) offer->Deactivate();
}

std::shared_ptr<FlashOfferController> FlashOfferSystem::Find(const std::string& id) const {
    const auto found = _offers.find(id);
    return found == _offers.end() ? nullptr : found->second;
}

std::vector<std::shared_ptr<FlashOfferController>> FlashOfferSystem::Find(const Filter& filter) const {
    std::vector<std::shared_ptr<FlashOfferController>> found;
    for (const auto& [id, offer] : _offers) {
        if (!filter || filter(*offer)) found.push_back(offer);
    }
    return found;
}

std::shared_ptr<FlashOfferController> FlashOfferSystem::FindFirst(const Filter& filter) const {
    for (const auto& [id, offer] : _offers) {
        if (!filter || filter(*offer)) return offer;
    }
    return nullptr;
}

FlashOfferSystemPersistentModel FlashOfferPersistenceService::GeneratePersistentData() const {
    FlashOfferSystemPersistentModel record;
    if (!_system) return record;
    for (const auto& [id, offer] : _system->Offers())
        record.flashOffers[id] = offer->GeneratePersistentModel();
    return record;
}

void FlashOfferPersistenceService::LoadPersistentData(const FlashOfferSystemPersistentModel* record) {
    if (!record || !_system) return;
    for (const auto& [key, entry] : record->flashOffers) {
        if (!entry) continue;
        if (auto offer = _system->Find(entry->id)) offer->LoadPersistentModel(*entry);
    }
    _system->Refresh();
}

}  // namespace salon::rules
