// Creation, timed construction, completion, cancellation and destruction.
#include "framework_extras/buildings/BuildingsController.h"
#include "framework_extras/buildings/CheckedNumbers.h"

namespace framework_extras::buildings {

namespace {

// The number of levels of a template is the length of its first cost list.
int64_t LastLevel(const BuildingStaticModel& model) {
    // The cast to a signed type comes before the subtraction because `size()` is unsigned: an
    // empty list must give -1, not a huge number. Three entries give a last level of 2.
    return static_cast<int64_t>(model.build_cost_1.size()) - 1;
}

// Always returns two entries, in the same slot order as CostAmounts, so callers can walk both
// lists with one index.
std::vector<std::string> CostResources(const BuildingStaticModel& model, int64_t level) {
    return {EntryOr<std::string>(model.build_resource_1, level, "none"),
            EntryOr<std::string>(model.build_resource_2, level, "none")};
}

// A list that ends early counts as free in its slot: with first costs {100, 200} and second costs
// {50}, level 1 gives {200, 0}.
std::vector<int32_t> CostAmounts(const BuildingStaticModel& model, int64_t level) {
    return {EntryOr(model.build_cost_1, level, 0), EntryOr(model.build_cost_2, level, 0)};
}

}  // namespace

bool BuildingsController::Create(const std::string& id, const std::string& templateId, bool spendResources) {
    return CreateInternal(id, templateId, spendResources, true);
}

bool BuildingsController::CreateInternal(const std::string& id, const std::string& templateId,
                                         bool spendResources, bool recordOperation) {
    // Every check runs before the instance is registered, so a refused creation adds neither a
    // record to `buildings_data` nor a count.
    if (!IsValidId(id)) return Refuse(GenerateInvalidIdError(id));
    if (!IsIdAvailable(id)) return Refuse(GenerateIdUsedError(id));
    const BuildingStaticModel* model = GetTemplate(templateId);
    if (!model) return Refuse(GenerateMissingTemplateError(templateId, time));
    // PassesMainChecks stores its own refusal, hence the plain `false`. The last argument marks a
    // creation, which adds the quantity limit to the level requirement.
    if (!PassesMainChecks(id, templateId, 0, true)) return false;
    // A template without level 0 would make an instance its own construction then refuses.
    const auto duration = EntryAt(model->build_duration, 0);
    // The presence test must stay ahead of the dereference. A duration of 0 is valid and makes the
    // instance complete within this call.
    if (LastLevel(*model) < 0 || !duration || *duration < 0)
        return Refuse(GenerateInvalidDefinitionError(id, templateId, time));
    // Costs are checked before the worker here, while BuildInternal checks the worker first. A
    // creation lacking both therefore reports the missing resources.
    if (spendResources && !CoversCosts(*model, 0))
        return Refuse(GenerateNoResourcesError(id, templateId, time));
    if (RequiresWorker(templateId) && !IsWorkerAvailable(model->worker_required, false))
        return Refuse(GenerateWorkerNotAvailableError(id, templateId, time));

    auto data = std::make_shared<BuildingDynamicModel>();
    data->id = id;
    data->templateId = templateId;
    // The level under construction is always derived as `level + 1`, so -1 makes level 0 the first
    // target. CancelBuildInternal also reads a negative level as "never completed".
    data->level = -1;
    // Registration has to precede BuildInternal, which finds the instance by its id.
    buildings_data[id] = data;
    buildings_type_quantities[templateId] += 1;
    if (recordOperation) RecordSuccess(id, templateId, CostResources(*model, 0), CostAmounts(*model, 0));
    // Takes the worker, pays the costs and starts the clock; it cannot refuse after the checks above.
    return BuildInternal(id, 0, spendResources, false);
}

bool BuildingsController::Build(const std::string& id, int32_t level, bool spendResources) {
    return BuildInternal(id, level, spendResources, true);
}

bool BuildingsController::BuildInternal(const std::string& id, int32_t level, bool spendResources,
                                        bool recordOperation) {
    BuildingDynamicModel* data = GetData(id);
    if (!data) return Refuse(GenerateMissingDataError(id, time));
    const std::string templateId = data->templateId;
    // Refusing a second start keeps the running construction's start time intact and stops a
    // second worker and a second payment from being taken.
    if (data->bIsBuilding == 1) return Refuse(GenerateInvalidStateError(id, templateId));
    const BuildingStaticModel* model = GetTemplate(templateId);
    if (!model) return Refuse(GenerateMissingTemplateError(templateId, time));
    if (!PassesMainChecks(id, templateId, level, false)) return false;
    // Tested before the duration so that a level past the end reports the maximum level rather
    // than an invalid definition. With a last level of 2, level 3 is refused here.
    if (level > LastLevel(*model)) return Refuse(GenerateMaxLevelReachedError(id, templateId, time));
    const auto duration = EntryAt(model->build_duration, level);
    if (!duration || *duration < 0) return Refuse(GenerateInvalidDefinitionError(id, templateId, time));
    const bool needsWorker = RequiresWorker(templateId);
    if (needsWorker && !IsWorkerAvailable(model->worker_required, false))
        return Refuse(GenerateWorkerNotAvailableError(id, templateId, time));
    if (spendResources && !CoversCosts(*model, level))
        return Refuse(GenerateNoResourcesError(id, templateId, time));

    // State changes start here, after the last refusal, so a refused construction has taken no
    // worker and spent nothing.
    if (needsWorker) UseWorker(model->worker_required);
    const std::vector<std::string> costResources = CostResources(*model, level);
    const std::vector<int32_t> costAmounts = CostAmounts(*model, level);
    if (spendResources) {
        // The slots are spent one after the other. If both name the same resource, at 30 and 20,
        // CoversCosts has already required the full 50.
        for (std::size_t i = 0; i < costResources.size(); ++i) {
            if (costResources[i] != ResourcesWarehouse::NoResource)
                resources->Spend(costResources[i], costAmounts[i]);
        }
    }
    data->bIsBuilding = 1;
    // Output pending since the last production pass is dropped.
    data->lastProductionTime = time;
    // Must be set before the zero-duration path below, because FinishBuildInternal measures the
    // due time from it.
    data->startBuildTime = time;
    UpdateBoostStateInternal(id, false);
    if (recordOperation) {
        if (spendResources)
            RecordSuccess(id, templateId, costResources, costAmounts);
        else
            RecordSuccess(id, templateId);
    }
    if (*duration != 0) return true;
    // A zero duration completes inside this call; the record stays this one (no experience reported).
    return FinishBuildInternal(id, false);
}

bool BuildingsController::CheckBuildCompletion(const std::string& id) {
    return CheckBuildCompletionInternal(id, true);
}

// Only answers a question and leaves the instance unchanged. False means either a refusal or a
// construction not yet past its due time. Started at 100 with a duration of 60, it answers false
// at 160 and true from 161.
bool BuildingsController::CheckBuildCompletionInternal(const std::string& id, bool recordOperation) {
    const BuildingDynamicModel* data = GetData(id);
    if (!data) return Refuse(GenerateMissingDataError(id, time));
    const BuildingStaticModel* model = TemplateOf(*data);
    if (!model) return Refuse(GenerateMissingTemplateError(data->templateId, time));
    const int64_t next = static_cast<int64_t>(data->level) + 1;
    if (next > LastLevel(*model)) return Refuse(GenerateMaxLevelReachedError(id, data->templateId, time));
    const auto duration = EntryAt(model->build_duration, next);
    if (!duration) return Refuse(GenerateInvalidDefinitionError(id, data->templateId, time));
    // Strictly after the due time, unlike FinishBuild, which accepts the due time itself.
    if (time > static_cast<int64_t>(data->startBuildTime) + *duration) return true;
    if (recordOperation) RecordSuccess(id, data->templateId);
    return false;
}

int32_t BuildingsController::CalculateBuildRemainingTime(const std::string& id, int32_t level) {
    return CalculateBuildRemainingTimeInternal(id, level, true);
}

// Refusals answer -1, because 0 already means that no time is left.
int32_t BuildingsController::CalculateBuildRemainingTimeInternal(const std::string& id, int32_t level,
                                                                 bool recordOperation) {
    const BuildingDynamicModel* data = GetData(id);
    if (!data) return RefuseWith(GenerateMissingDataError(id, time), -1);
    const BuildingStaticModel* model = TemplateOf(*data);
    if (!model) return RefuseWith(GenerateMissingTemplateError(data->templateId, time), -1);
    // The duration follows the level passed by the caller; the instance's own level is not
    // consulted.
    const int64_t c = LevelIndex(model->build_cost_1, level);
    const auto duration = EntryAt(model->build_duration, c);
    if (!duration) return RefuseWith(GenerateInvalidDefinitionError(id, data->templateId, time), -1);
    // Summed in 64 bits so that a late start plus a long duration cannot overflow. A start at 100
    // with a duration of 60 leaves 30 at time 130; at 170 the result is -10 and the answer becomes
    // 0.
    const int64_t remaining = static_cast<int64_t>(data->startBuildTime) + *duration - time;
    if (remaining < 0) return 0;
    if (recordOperation) RecordSuccess(id, data->templateId);
    return ClampToInt32(remaining);
}

bool BuildingsController::FinishBuild(const std::string& id) { return FinishBuildInternal(id, true); }

bool BuildingsController::FinishBuildInternal(const std::string& id, bool recordOperation) {
    BuildingDynamicModel* data = GetData(id);
    if (!data) return Refuse(GenerateMissingDataError(id, time));
    const std::string templateId = data->templateId;
    const BuildingStaticModel* model = GetTemplate(templateId);
    if (!model) return Refuse(GenerateMissingTemplateError(templateId, time));
    // Without this check an idle instance could gain a level and free a worker it never took.
    if (data->bIsBuilding == 0) return Refuse(GenerateInvalidStateError(id, templateId));
    const int64_t next = static_cast<int64_t>(data->level) + 1;
    if (next > LastLevel(*model)) return Refuse(GenerateMaxLevelReachedError(id, templateId, time));
    const auto duration = EntryAt(model->build_duration, next);
    if (!duration) return Refuse(GenerateInvalidDefinitionError(id, templateId, time));
    // The due time itself is accepted: a start at 100 with a duration of 60 is refused at 159 and
    // finishes at 160. A zero duration relies on this to finish at its own start time.
    if (time < static_cast<int64_t>(data->startBuildTime) + *duration)
        return Refuse(GenerateInvalidOperationError(id, templateId, time));

    data->bIsBuilding = 0;
    // Restarts the production clock at completion, so the time spent building is not counted as
    // production time.
    data->lastProductionTime = time;
    data->level = static_cast<int32_t>(next);
    if (RequiresWorker(templateId)) FreeWorker(model->worker_required);
    // The reward is that of the level just reached.
    if (recordOperation) RecordSuccess(id, templateId, {}, {}, EntryOr(model->experience_reward, next, 0));
    return true;
}

bool BuildingsController::CancelBuild(const std::string& id) { return CancelBuildInternal(id, true); }

bool BuildingsController::CancelBuildInternal(const std::string& id, bool recordOperation) {
    BuildingDynamicModel* data = GetData(id);
    if (!data) return Refuse(GenerateMissingDataError(id, time));
    const std::string templateId = data->templateId;
    const BuildingStaticModel* model = GetTemplate(templateId);
    if (!model) return Refuse(GenerateMissingTemplateError(templateId, time));
    if (data->bIsBuilding == 0) return Refuse(GenerateInvalidStateError(id, templateId));

    // The refund is for the level being built, not the one already held: an instance at level 2
    // gets back the costs of level 3.
    const int64_t next = static_cast<int64_t>(data->level) + 1;
    data->bIsBuilding = 0;
    // The costs go back whether or not the construction paid them (a free construction refunds too).
    const std::vector<std::string> refundResources = CostResources(*model, next);
    const std::vector<int32_t> refundAmounts = CostAmounts(*model, next);
    for (std::size_t i = 0; i < refundResources.size(); ++i)
        resources->Store(refundResources[i], refundAmounts[i]);
    data->lastProductionTime = time;
    if (RequiresWorker(templateId)) FreeWorker(model->worker_required);
    if (recordOperation) RecordSuccess(id, templateId, refundResources, refundAmounts);
    // An instance that has completed a level stays and keeps it. One still at -1 has nothing to
    // fall back to, so it is removed and its count lowered. Passing `false` keeps the
    // cancellation's record, with its refund, as the last operation.
    if (data->level >= 0) return true;
    return DestroyInternal(id, false);
}

bool BuildingsController::Destroy(const std::string& id) { return DestroyInternal(id, true); }

bool BuildingsController::DestroyInternal(const std::string& id, bool recordOperation) {
    const auto it = buildings_data.find(id);
    if (it == buildings_data.end()) return Refuse(GenerateMissingDataError(id, time));
    // Copied because the erase below may free the instance that holds the string, and the id is
    // still needed for the count and the record.
    const std::string templateId = it->second->templateId;
    // Neither refunds a running construction nor frees its worker.
    buildings_data.erase(it);
    // Undoes the increment made in CreateInternal; the two must stay paired for the count to match
    // the registered instances.
    buildings_type_quantities[templateId] -= 1;
    if (recordOperation) RecordSuccess(id, templateId);
    return true;
}

}  // namespace framework_extras::buildings
