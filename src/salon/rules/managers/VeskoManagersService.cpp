/*
 * Hires managers, answers which bonus counts for a type, and keeps the scene's figures in step.
 * The list of hired ids is the shared state: hiring appends to it, and both the bonus lookup and
 * the visuals derive the best manager from it through BestHired. The bonus in force and the figure
 * shown therefore belong to the same manager.
 */
#include "salon/rules/managers/VeskoManagersService.h"

#include <algorithm>
#include <utility>

#include "data/save/ISaveService.h"
#include "platform/log/Log.h"
#include "salon/rules/managers/ManagerView.h"
#include "salon/rules/managers/eManagersType.h"

namespace salon::rules {

using modules::managers::ManagerServicePersistentModel;

VeskoManagersService::VeskoManagersService(
    std::shared_ptr<modules::managers::Secondary::IManagerStaticModelsService> staticModelService,
    std::shared_ptr<data::save::ISaveService> saveService,
    std::shared_ptr<modules::managers::Secondary::IManagersServiceEventListener> listener)
    : ManagersService(std::move(staticModelService), std::move(saveService), std::move(listener)) {}

void VeskoManagersService::InitializeScene(modules::managers::Secondary::IManagersView& managersView) {
    // Views are registered first because the refresh walks the registered views.
    AddViews(managersView);
    RefreshAllVisuals();
}

void VeskoManagersService::HireManager(const std::string& managerId) {
    const auto definition = Find(managerId);
    // An unknown id or a manager already hired ends here, with no event, refresh or save, so the
    // list gains no duplicates.
    if (!definition || HasManager(definition->id)) return;
    // The id must be in the list before the steps below: the refresh picks the best manager from
    // it, and the save should come after the change.
    unlockedManagers_.push_back(definition->id);
    if (listener_) listener_->OnManagerHired();
    RefreshVisuals(definition->type);
    if (saveService_) saveService_->Save({});
}

float VeskoManagersService::GetUnlockedManagerBonusByType(const std::string& type) const {
    const auto best = BestHired(type);
    return best ? best->value : 0.0f;
}

// Looks through all records, hired or not, and gives 0 when none has the type.
float VeskoManagersService::GetManagerMaxBonusByType(const std::string& type) const {
    float best = 0.0f;
    bool found = false;
    if (!staticModelService_) return best;
    for (const auto& [id, definition] : staticModelService_->GetManagerStaticModels()) {
        if (!definition || definition->type != type) continue;
        // The first match replaces the starting 0 instead of competing with it. Records of -0.5
        // and -0.2 therefore give -0.2, where a plain maximum would give 0.
        best = found ? std::max(best, definition->value) : definition->value;
        found = true;
    }
    return best;
}

VeskoManagersService::Definition VeskoManagersService::BestHired(const std::string& type) const {
    Definition best;
    for (const auto& id : unlockedManagers_) {
        const auto definition = Find(id);
        // Ids without a record are passed over, and so are negative values, so a hired manager
        // never lowers a bonus below 0.
        if (!definition || definition->type != type || definition->value < 0.0f) continue;
        // On a tie the later hire wins: values 0.2, 0.5 and 0.5, in order of hiring, select the
        // third.
        if (!best || definition->value >= best->value) best = definition;
    }
    return best;
}

// A salon view states its own type; for any other view class the type comes from the manager
// record with the view's id, or is empty if there is none.
std::string VeskoManagersService::TypeOf(const std::string& viewId,
                                         const modules::managers::Secondary::IManagerView& view) const {
    if (const auto* salonView = dynamic_cast<const ManagerView*>(&view)) {
        return std::string(ManagersTypeName(salonView->Type()));
    }
    const auto definition = Find(viewId);
    return definition ? definition->type : std::string();
}

void VeskoManagersService::RefreshVisuals(const std::string& type) {
    const auto best = BestHired(type);
    for (const auto& [id, view] : managerViews_) {
        if (TypeOf(id, *view) != type) continue;
        // At most one id can match, so hiring a better manager hides the previous figure in the
        // same pass. With nobody suitable hired, every view of the type is locked.
        if (best && best->id == id)
            view->ShowUnlocked();
        else
            view->ShowLocked();
    }
}

void VeskoManagersService::RefreshAllVisuals() {
    // A type missing from this list would not be refreshed when the scene starts, only when a
    // manager of that type is hired.
    for (const auto type :
         {eManagersType::NoAds, eManagersType::Profits, eManagersType::Reputation, eManagersType::Offline}) {
        RefreshVisuals(std::string(ManagersTypeName(type)));
    }
}

}  // namespace salon::rules
