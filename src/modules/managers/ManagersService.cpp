#include "modules/managers/ManagersService.h"

#include <algorithm>
#include <utility>

#include "data/save/ISaveService.h"
#include "platform/log/Log.h"

namespace modules::managers {

ManagersService::ManagersService(std::shared_ptr<Secondary::IManagerStaticModelsService> staticModelService,
                                 std::shared_ptr<data::save::ISaveService> saveService,
                                 std::shared_ptr<Secondary::IManagersServiceEventListener> listener)
    : _staticModelService(std::move(staticModelService)),
      _saveService(std::move(saveService)),
      _listener(std::move(listener)) {}

void ManagersService::Initialize() {
    _unlockedManagers.clear();
    _managerViews.clear();
}

void ManagersService::AddViews(Secondary::IManagersView& managersView) {
    for (const auto& view : managersView.GetManagerViews()) {
        if (!view) continue;
        const std::string id = view->GetId();
        if (!_managerViews.emplace(id, view).second) {
            platform::Log::Error("Manager view " + id +
                                 " appears twice in the scene; the first one is kept.");
        }
    }
}

void ManagersService::InitializeScene(Secondary::IManagersView& managersView) {
    AddViews(managersView);
    for (const auto& [id, view] : _managerViews) {
        if (HasManager(id))
            view->ShowUnlocked();
        else
            view->ShowLocked();
    }
}

void ManagersService::Dispose() {
    _unlockedManagers.clear();
    for (const auto& [id, view] : _managerViews) view->ShowLocked();
    _managerViews.clear();
}

void ManagersService::Load(const ManagerServicePersistentModel& persistentModel) {
    _unlockedManagers = persistentModel.unlockedManagers;
}

ManagerServicePersistentModel ManagersService::Save() const {
    return ManagerServicePersistentModel(_unlockedManagers);
}

void ManagersService::HireManager(const std::string& managerId) {
    const auto definition = Find(managerId);
    if (!definition || HasManager(definition->id)) return;
    _unlockedManagers.push_back(definition->id);
    if (const auto view = _managerViews.find(definition->id); view != _managerViews.end()) {
        view->second->ShowUnlocked();
    }
    if (_listener) _listener->OnManagerHired();
    if (_saveService) _saveService->Save({});
}

float ManagersService::GetUnlockedManagerBonusByType(const std::string& type) const {
    float sum = 0.0f;
    for (const auto& id : _unlockedManagers) {
        const auto definition = Find(id);
        if (definition && definition->type == type) sum += definition->value;
    }
    return sum;
}

int ManagersService::GetUnlockedManagerCountByType(const std::string& type) const {
    return static_cast<int>(std::ranges::count_if(_unlockedManagers, [&](const std::string& id) {
        const auto definition = Find(id);
        return definition && definition->type == type;
    }));
}

float ManagersService::GetManagerMaxBonusByType(const std::string& type) const {
    float sum = 0.0f;
    if (!_staticModelService) return sum;
    for (const auto& [id, definition] : _staticModelService->GetManagerStaticModels()) {
        if (definition && definition->type == type) sum += definition->value;
    }
    return sum;
}

bool ManagersService::HasManager(const std::string& managerId) const {
    return std::ranges::find(_unlockedManagers, managerId) != _unlockedManagers.end();
}

std::shared_ptr<const ManagerStaticModel> ManagersService::Find(const std::string& id) const {
    return _staticModelService ? _staticModelService->FindManagerStaticModel(id) : nullptr;
}

}  // namespace modules::managers
