/*
 * Keeps the ids of hired managers and works out everything else from them. Bonuses and counts look
 * each id up in the static definitions on every query, so no total is stored that could go stale.
 * The scene's views are kept by id beside the list and follow it: InitializeScene draws them all,
 * a hire redraws one.
 */
#include "modules/managers/ManagersService.h"

#include <algorithm>
#include <utility>

#include "data/save/ISaveService.h"
#include "platform/log/Log.h"

namespace modules::managers {

ManagersService::ManagersService(std::shared_ptr<Secondary::IManagerStaticModelsService> staticModelService,
                                 std::shared_ptr<data::save::ISaveService> saveService,
                                 std::shared_ptr<Secondary::IManagersServiceEventListener> listener)
    : staticModelService_(std::move(staticModelService)),
      saveService_(std::move(saveService)),
      listener_(std::move(listener)) {}

// Empties the hired list too, so it has to run before Load; afterwards it would drop the loaded
// hires.
void ManagersService::Initialize() {
    unlockedManagers_.clear();
    managerViews_.clear();
}

void ManagersService::AddViews(Secondary::IManagersView& managersView) {
    for (const auto& view : managersView.GetManagerViews()) {
        if (!view) continue;
        const std::string id = view->GetId();
        if (!managerViews_.emplace(id, view).second) {
            platform::Log::Error("Manager view " + id +
                                 " appears twice in the scene; the first one is kept.");
        }
    }
}

// Reads the hired list to choose each figure's look, so with Load not yet run the figures would
// show as locked.
void ManagersService::InitializeScene(Secondary::IManagersView& managersView) {
    AddViews(managersView);
    for (const auto& [id, view] : managerViews_) {
        if (HasManager(id))
            view->ShowUnlocked();
        else
            view->ShowLocked();
    }
}

void ManagersService::Dispose() {
    unlockedManagers_.clear();
    // The figures are put back to locked while the map still holds them; after the clear they
    // could not be reached.
    for (const auto& [id, view] : managerViews_) view->ShowLocked();
    managerViews_.clear();
}

// Replaces the list as it is, without checking ids against the definitions, and leaves the views
// alone.
void ManagersService::Load(const ManagerServicePersistentModel& persistentModel) {
    unlockedManagers_ = persistentModel.unlockedManagers;
}

ManagerServicePersistentModel ManagersService::Save() const {
    return ManagerServicePersistentModel(unlockedManagers_);
}

void ManagersService::HireManager(const std::string& managerId) {
    const auto definition = Find(managerId);
    if (!definition || HasManager(definition->id)) return;
    // The id joins the list before the view, the listener and the save are called, so a bonus
    // query or a save made from there already includes the new hire.
    unlockedManagers_.push_back(definition->id);
    // A manager without a figure in the scene is still hired.
    if (const auto view = managerViews_.find(definition->id); view != managerViews_.end()) {
        view->second->ShowUnlocked();
    }
    if (listener_) listener_->OnManagerHired();
    if (saveService_) saveService_->Save({});
}

float ManagersService::GetUnlockedManagerBonusByType(const std::string& type) const {
    float sum = 0.0f;
    for (const auto& id : unlockedManagers_) {
        const auto definition = Find(id);
        // An id with no definition adds nothing. Two hired managers of the type worth 0.5 and 0.25
        // give 0.75.
        if (definition && definition->type == type) sum += definition->value;
    }
    return sum;
}

int ManagersService::GetUnlockedManagerCountByType(const std::string& type) const {
    return static_cast<int>(std::ranges::count_if(unlockedManagers_, [&](const std::string& id) {
        const auto definition = Find(id);
        return definition && definition->type == type;
    }));
}

// Sums over the definitions instead of the hired list, so it gives the bonus with every manager of
// the type hired. It is 0 without a definitions service.
float ManagersService::GetManagerMaxBonusByType(const std::string& type) const {
    float sum = 0.0f;
    if (!staticModelService_) return sum;
    for (const auto& [id, definition] : staticModelService_->GetManagerStaticModels()) {
        if (definition && definition->type == type) sum += definition->value;
    }
    return sum;
}

bool ManagersService::HasManager(const std::string& managerId) const {
    return std::ranges::find(unlockedManagers_, managerId) != unlockedManagers_.end();
}

std::shared_ptr<const ManagerStaticModel> ManagersService::Find(const std::string& id) const {
    return staticModelService_ ? staticModelService_->FindManagerStaticModel(id) : nullptr;
}

}  // namespace modules::managers
