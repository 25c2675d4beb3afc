#include "salon/rules/economy/multipliers/ProfitsMultiplierSystem.h"

#include <algorithm>
#include <utility>

namespace salon::rules {

ProfitsMultiplierSystem::ProfitsMultiplierSystem(
    std::shared_ptr<Secondary::IProfitsMultiplierStaticModelsService> staticModels,
    std::shared_ptr<Secondary::IProfitsMultiplierControllerFactory> controllerFactory)
    : _staticModels(std::move(staticModels)), _controllerFactory(std::move(controllerFactory)) {}

void ProfitsMultiplierSystem::Initialize() {
    _multipliers.clear();
    _activeMultipliers.clear();
    _multipliersToDeactivate.clear();
    if (!_staticModels || !_controllerFactory) return;
    for (const auto& [id, record] : _staticModels->ProfitsMultipliers()) {
        if (!record) continue;
        if (auto controller = _controllerFactory->Create(std::make_shared<ProfitsMultiplierModel>(record)))
            _multipliers.push_back(std::move(controller));
    }
}

void ProfitsMultiplierSystem::Tick(float) {
    for (const auto& multiplier : _activeMultipliers) {
        if (!multiplier->IsActive()) _multipliersToDeactivate.push_back(multiplier);
    }
    const auto expired = std::move(_multipliersToDeactivate);
    _multipliersToDeactivate.clear();
    for (const auto& multiplier : expired) {
        std::erase(_activeMultipliers, multiplier);
        multiplier->Deactivate();
    }
    for (const auto& multiplier : _multipliers) {
        if (multiplier->IsActive() &&
            std::ranges::find(_activeMultipliers, multiplier) == _activeMultipliers.end())
            _activeMultipliers.push_back(multiplier);
    }
}

IProfitsMultiplierSystem::Controllers ProfitsMultiplierSystem::Find(const Filter& filter) const {
    Controllers found;
    for (const auto& multiplier : _multipliers) {
        if (!filter || filter(*multiplier)) found.push_back(multiplier);
    }
    return found;
}

std::shared_ptr<ProfitsMultiplierController> ProfitsMultiplierSystem::FindFirst(const Filter& filter) const {
    for (const auto& multiplier : _multipliers) {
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
    for (const auto& multiplier : _activeMultipliers) {
        if (multiplier->Model()->StaticModel->resource == resource)
            total += multiplier->Model()->StaticModel->multiplier;
    }
    return total < 1.0f ? 1.0f : total;
}

ProfitsMultiplierSystemPersistentModel ProfitsMultiplierPersistenceService::GeneratePersistentData() const {
    ProfitsMultiplierSystemPersistentModel data;
    if (!_system) return data;
    for (const auto& multiplier : _system->Multipliers()) {
        if (multiplier->IsActive()) data.profitsMultipliers.emplace_back(*multiplier);
    }
    return data;
}

void ProfitsMultiplierPersistenceService::LoadPersistentData(
    const ProfitsMultiplierSystemPersistentModel& data) {
    if (!_system) return;
    for (const auto& record : data.profitsMultipliers) {
        if (auto multiplier = _system->Find(record.id)) multiplier->Load(record);
    }
}

}  // namespace salon::rules
