/*
 * Builds a controller for each multiplier in the game data, tracks which ones run, and sums their
 * boosts per resource. Controllers can start at any moment, but the active list changes only in
 * Tick and Initialize, and the totals read that list. The persistence service works through the
 * system interface: it saves what runs and hands saved records to the controllers with the same
 * id.
 */
#include "salon/rules/economy/multipliers/ProfitsMultiplierSystem.h"

#include <algorithm>
#include <utility>

namespace salon::rules {

ProfitsMultiplierSystem::ProfitsMultiplierSystem(
    std::shared_ptr<Secondary::IProfitsMultiplierStaticModelsService> staticModels,
    std::shared_ptr<Secondary::IProfitsMultiplierControllerFactory> controllerFactory)
    : staticModels_(std::move(staticModels)), controllerFactory_(std::move(controllerFactory)) {}

void ProfitsMultiplierSystem::Initialize() {
    // The controllers are made anew with no steps, so saved data must be loaded after this call or
    // it is lost.
    multipliers_.clear();
    activeMultipliers_.clear();
    multipliersToDeactivate_.clear();
    if (!staticModels_ || !controllerFactory_) return;
    for (const auto& [id, record] : staticModels_->ProfitsMultipliers()) {
        if (!record) continue;
        if (auto controller = controllerFactory_->Create(std::make_shared<ProfitsMultiplierModel>(record)))
            multipliers_.push_back(std::move(controller));
    }
}

void ProfitsMultiplierSystem::Tick(float) {
    // Expired multipliers are collected first, because erasing from the active list inside this
    // loop would break its iteration.
    for (const auto& multiplier : activeMultipliers_) {
        if (!multiplier->IsActive()) multipliersToDeactivate_.push_back(multiplier);
    }
    const auto expired = std::move(multipliersToDeactivate_);
    multipliersToDeactivate_.clear();
    for (const auto& multiplier : expired) {
        // Taken off the list before Deactivate, so a listener that asks for the totals no longer
        // finds it counted. The local list keeps the controller alive meanwhile.
        std::erase(activeMultipliers_, multiplier);
        multiplier->Deactivate();
    }
    // Picks up multipliers started or loaded since the last tick. The search keeps one that is
    // already listed from being added, and so summed, twice.
    for (const auto& multiplier : multipliers_) {
        if (multiplier->IsActive() &&
            std::ranges::find(activeMultipliers_, multiplier) == activeMultipliers_.end())
            activeMultipliers_.push_back(multiplier);
    }
}

IProfitsMultiplierSystem::Controllers ProfitsMultiplierSystem::Find(const Filter& filter) const {
    Controllers found;
    for (const auto& multiplier : multipliers_) {
        // An empty filter lets every multiplier through; calling it would throw.
        if (!filter || filter(*multiplier)) found.push_back(multiplier);
    }
    return found;
}

std::shared_ptr<ProfitsMultiplierController> ProfitsMultiplierSystem::FindFirst(const Filter& filter) const {
    for (const auto& multiplier : multipliers_) {
        if (!filter || filter(*multiplier)) return multiplier;
    }
    return nullptr;
}

std::shared_ptr<ProfitsMultiplierController> ProfitsMultiplierSystem::Find(const std::string& id) const {
    return FindFirst(
        [&id](const ProfitsMultiplierController& c) { return c.Model()->StaticModel->id == id; });
}

float ProfitsMultiplierSystem::GetTotalMultiplierForResource(const std::string& resource) const {
    float total = 0;
    for (const auto& multiplier : activeMultipliers_) {
        if (multiplier->Model()->StaticModel->resource == resource)
            total += multiplier->Model()->StaticModel->multiplier;
    }
    // Boosts of 2 and 3 give 5; a lone 0.5, or nothing running, gives 1, so the result can be used
    // as a plain factor.
    return total < 1.0f ? 1.0f : total;
}

ProfitsMultiplierSystemPersistentModel ProfitsMultiplierPersistenceService::GeneratePersistentData() const {
    ProfitsMultiplierSystemPersistentModel data;
    if (!system_) return data;
    for (const auto& multiplier : system_->Multipliers()) {
        // Asks the controller and not the active list, so a multiplier started since the last tick
        // is saved too.
        if (multiplier->IsActive()) data.profitsMultipliers.emplace_back(*multiplier);
    }
    return data;
}

void ProfitsMultiplierPersistenceService::LoadPersistentData(
    const ProfitsMultiplierSystemPersistentModel& data) {
    if (!system_) return;
    for (const auto& record : data.profitsMultipliers) {
        if (auto multiplier = system_->Find(record.id)) multiplier->Load(record);
    }
}

}  // namespace salon::rules
