/*
 * Keeps building templates and building instances by id, decides whether a building may be built,
 * and describes each outcome as an operation record. Templates, instances and the counts per
 * template live in separate maps, which the checks combine with the level of the main building and
 * the stock in the resources warehouse. A check that refuses leaves its reason in lastOperation,
 * so a caller must read it before the next operation replaces it. The warehouse has to be set
 * before the worker and cost checks run.
 */
#include "framework_extras/buildings/BuildingsController.h"

#include <algorithm>

#include "core/json/IJsonSystemJson.h"
#include "data/errors/ErrorCodes.h"
#include "framework_extras/buildings/CheckedNumbers.h"
#include "framework_extras/json/StandaloneJsonSystem.h"
#include "platform/log/Log.h"

namespace framework_extras::buildings {

using data::errors::ErrorCodes;

// ---- Registry ----

bool BuildingsController::Init(std::string_view buildingsJson) {
    const json::StandaloneJsonSystem jsonSystem;
    // The text is parsed completely before the maps are touched, so malformed input leaves the
    // registry as it was.
    const auto templates = jsonSystem.DeserializeObject<std::vector<BuildingStaticModel>>(buildingsJson);
    if (!templates) {
        platform::Log::Error("BuildingsController: the building templates are not a JSON array of templates");
        return false;
    }
    for (const BuildingStaticModel& model : *templates) {
        // Stores a copy, since the parsed list ends with this method. When an id occurs twice, the
        // later template replaces the earlier one.
        buildings_templates[model.id] = std::make_shared<BuildingStaticModel>(model);
        // Sets the count to 0 even for a template that was already known, so Init belongs before
        // SetData: run afterwards, it would turn a count of 2 into 0 while both instances are
        // still stored.
        buildings_type_quantities[model.id] = 0;
    }
    return true;
}

// The order matters: ClearData walks the templates to find the counts to erase, so with the
// templates gone first it would erase none.
void BuildingsController::Clear() {
    ClearData();
    ClearTemplates();
}

// Instances are kept, but TemplateOf then finds nothing for them, and the worker calculations pass
// over them until templates are set again.
void BuildingsController::ClearTemplates() { buildings_templates.clear(); }

void BuildingsController::ClearData() {
    buildings_data.clear();
    for (const auto& [templateId, model] : buildings_templates) buildings_type_quantities.erase(templateId);
}

// Shares the caller's objects instead of copying them, so later changes to a template are seen
// here too. Null entries are skipped and a known id is replaced. Counts are not touched, because
// QuantityOf reads a missing one as 0.
void BuildingsController::SetTemplates(const std::vector<std::shared_ptr<BuildingStaticModel>>& templates) {
    for (const auto& model : templates) {
        if (model) buildings_templates[model->id] = model;
    }
}

void BuildingsController::SetData(const std::vector<std::shared_ptr<BuildingDynamicModel>>& buildings) {
    for (const auto& data : buildings) {
        // The first instance under an id wins. Skipping a repeat also keeps the count right: two
        // entries with id "a1" store one building and add 1, not 2. Refusing null here is what
        // lets the loops over buildings_data dereference without a test.
        if (!data || buildings_data.contains(data->id)) continue;
        buildings_data[data->id] = data;
        // A template's first instance creates its entry at 0 before the addition, so this works
        // without a prior Init.
        buildings_type_quantities[data->templateId] += 1;
    }
}

int32_t BuildingsController::QuantityOf(const std::string& templateId) const {
    const auto it = buildings_type_quantities.find(templateId);
    return it == buildings_type_quantities.end() ? 0 : it->second;
}

// The pointer is borrowed: the map entry shares ownership, so don't keep the pointer past a change
// to the templates. Null means that the id is unknown, and callers have to test for it.
BuildingStaticModel* BuildingsController::GetTemplate(const std::string& id) const {
    const auto it = buildings_templates.find(id);
    return it == buildings_templates.end() ? nullptr : it->second.get();
}

// Borrowed in the same way, and null for an unknown id; the checks use that to tell whether the
// main building exists.
BuildingDynamicModel* BuildingsController::GetData(const std::string& id) const {
    const auto it = buildings_data.find(id);
    return it == buildings_data.end() ? nullptr : it->second.get();
}

void BuildingsController::RemoveData(const std::string& id) { buildings_data.erase(id); }

// Every id is followed by a comma, the last one included: a single template "a" gives "[a,]" and
// an empty registry gives "[]".
std::string BuildingsController::TemplatesList() const {
    std::string list = "[";
    for (const auto& [id, model] : buildings_templates) list += id + ",";
    return list + "]";
}

// This value stamps the success records and the refusals that take no time of their own, so it has
// to be current before an operation starts.
void BuildingsController::UpdateTime(int32_t newTime) { time = newTime; }

// One ASCII letter anywhere is enough: "12b" passes, while "12" and an empty id fail.
bool BuildingsController::IsValidId(const std::string& id) const {
    return std::any_of(id.begin(), id.end(),
                       [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

bool BuildingsController::IsIdAvailable(const std::string& id) const { return !buildings_data.contains(id); }

BuildingStaticModel* BuildingsController::TemplateOf(const BuildingDynamicModel& data) const {
    return GetTemplate(data.templateId);
}

// ---- Requirements and workers ----

int32_t BuildingsController::CalculateWorkerCapacity(const std::string& workerId) const {
    // The sum is kept in 64 bits, so adding up many storages cannot overflow before the result is
    // clamped to 32 bits.
    int64_t capacity = 0;
    for (const auto& [id, data] : buildings_data) {
        const BuildingStaticModel* model = TemplateOf(*data);
        // A building below level 0, or one whose template is unknown, adds no capacity.
        if (data->level < 0 || !model) continue;
        // The position is worked out from the storage list and then used for the produced list as
        // well, so the two lists must line up level by level.
        const int64_t c = LevelIndex(model->resource_storage, data->level);
        if (EntryAt(model->resource_produced, c) == workerId)
            capacity += EntryOr(model->resource_storage, c, 0);
    }
    return ClampToInt32(capacity);
}

int32_t BuildingsController::CalculateWorkersInUse(const std::string& workerId) const {
    int32_t inUse = 0;
    for (const auto& [id, data] : buildings_data) {
        const BuildingStaticModel* model = TemplateOf(*data);
        // A worker counts as used only while its building is under construction, and only if the
        // template asks for this kind of worker.
        if (data->bIsBuilding == 1 && model && model->worker_required == workerId) ++inUse;
    }
    return inUse;
}

// Asks two questions: is a unit in stock, and are fewer workers busy than the buildings allow.
// With 2 of 2 in use and 1 unit in stock, a recording call refuses and writes the reason, while a
// call without recording returns true from the stock alone. With 1 of 2 in use and no stock the
// answer is false and lastOperation stays untouched, so the caller has to supply the reason.
bool BuildingsController::IsWorkerAvailable(const std::string& workerId, bool recordOperation) {
    const int32_t inUse = CalculateWorkersInUse(workerId);
    const int32_t capacity = CalculateWorkerCapacity(workerId);
    const bool freeUnit = resources->Get(workerId) > 0;
    if (!recordOperation || inUse < capacity) return freeUnit;
    lastOperation = GenerateAllWorkersUsedError(inUse, capacity, resources->Get(workerId));
    return false;
}

// Workers are ordinary warehouse units, so taking one lowers the amount that IsWorkerAvailable
// reads. Each use needs one matching FreeWorker, or the stock drifts from the real number.
void BuildingsController::UseWorker(const std::string& workerId) { resources->Spend(workerId, 1); }

void BuildingsController::FreeWorker(const std::string& workerId) { resources->Store(workerId, 1); }

// An unknown template counts as needing no worker, so the template's existence has to be checked
// separately.
bool BuildingsController::RequiresWorker(const std::string& templateId) const {
    const BuildingStaticModel* model = GetTemplate(templateId);
    return model && model->worker_required != ResourcesWarehouse::NoResource;
}

bool BuildingsController::CanBeBuiltByQuantity(const std::string& templateId) const {
    const BuildingStaticModel* model = GetTemplate(templateId);
    if (!model) return false;
    const BuildingDynamicModel* main = GetData(main_building_id);
    // Without a main building the level passed on is -1. The comparison below is strict, because
    // the new building is not counted yet: with a limit of 3, two existing ones pass and three do
    // not.
    const int64_t c = LevelIndex(model->max_per_main_building_level, main ? main->level : -1);
    // No limit authored for that level allows no instance.
    return QuantityOf(templateId) < EntryOr(model->max_per_main_building_level, c, 0);
}

// Without a main building the answer is false whatever the requirement. Meeting the level exactly
// is enough: a requirement of 4 passes at main level 4.
bool BuildingsController::CanBeBuiltByLevel(const std::string& templateId, int32_t level) const {
    const BuildingDynamicModel* main = GetData(main_building_id);
    return main && main->level >= GetMainBuildingRequirement(templateId, level);
}

bool BuildingsController::CanBeBuiltByResources(const std::string& templateId, int32_t level) const {
    const BuildingStaticModel* model = GetTemplate(templateId);
    if (!model) return false;
    // Reads the resource id and the cost at the same position, so the two lists of a pair have to
    // line up. A level with no cost entry counts as costing 0.
    const auto covered = [&](const std::vector<std::string>& ids, const std::vector<int32_t>& costs) {
        return resources->Get(EntryOr<std::string>(ids, level, "")) >= EntryOr(costs, level, 0);
    };
    return covered(model->build_resource_1, model->build_cost_1) &&
           covered(model->build_resource_2, model->build_cost_2);
}

int32_t BuildingsController::GetMainBuildingRequirement(const std::string& templateId, int32_t level) const {
    const BuildingStaticModel* model = GetTemplate(templateId);
    // An unknown template sets no real requirement: 0 is met by any main building at level 0 or
    // above.
    if (!model) return 0;
    return EntryOr(model->main_building_requeriment, LevelIndex(model->main_building_requeriment, level), 0);
}

// The "no resource" id passes whatever the amount, and the warehouse is not asked about it.
bool BuildingsController::HasEnoughResources(const std::string& resource, int32_t amount) const {
    return resource == ResourcesWarehouse::NoResource || resources->Get(resource) >= amount;
}

// The first failing check decides which refusal is recorded, so the order is part of the result.
// The main building is let through at once, since it cannot depend on itself. The quantity limit
// applies to creation only: with 3 of 3 built, raising one of them must not fail for being the
// third, so it goes straight to the level check.
bool BuildingsController::PassesMainChecks(const std::string& id, const std::string& templateId,
                                           int32_t level, bool creation) {
    if (id == main_building_id) return true;
    if (!GetData(main_building_id)) return Refuse(GenerateMissingMainBuildingError(id, templateId, time));
    if (creation && !CanBeBuiltByQuantity(templateId))
        return Refuse(GenerateMaxQuantityReachedError(id, templateId, time));
    if (!CanBeBuiltByLevel(templateId, level))
        return Refuse(GenerateInvalidMainBuildingLevelError(id, templateId, time));
    return true;
}

bool BuildingsController::CoversCosts(const BuildingStaticModel& model, int64_t level) const {
    const std::string first = EntryOr<std::string>(model.build_resource_1, level, "none");
    const std::string second = EntryOr<std::string>(model.build_resource_2, level, "none");
    const int32_t firstCost = EntryOr(model.build_cost_1, level, 0);
    const int32_t secondCost = EntryOr(model.build_cost_2, level, 0);
    // With 100 in stock and two costs of 60 in the same resource, each alone would pass, but the
    // sum of 120 is refused. The sum is made in 64 bits because two valid 32-bit costs can exceed
    // the 32-bit range.
    if (first == second && first != ResourcesWarehouse::NoResource) {
        // Tested one by one, both could pass on what only pays for one of them.
        return resources->Get(first) >= static_cast<int64_t>(firstCost) + secondCost;
    }
    // Different resources draw on separate stocks, so here each cost can be tested on its own.
    return HasEnoughResources(first, firstCost) && HasEnoughResources(second, secondCost);
}

// ---- Records ----

namespace {

using RecordPtr = BuildingsController::RecordPtr;

// Common builder of the refusals. It leaves the resource lists empty and xp at 0, since a refused
// operation moves nothing. An id that plays no part in the refusal is passed as nullopt.
RecordPtr MakeRefusal(int32_t atTime, int32_t code, std::optional<std::string> dataId,
                      std::optional<std::string> templateId, std::string message) {
    auto record = std::make_shared<BuildingOperationRecord>();
    record->time = atTime;
    record->success = false;
    record->errorCode = code;
    record->buildingDataId = std::move(dataId);
    record->buildingTemplateId = std::move(templateId);
    record->message = std::move(message);
    return record;
}

}  // namespace

// The constant false lets a check record its reason and fail in one return statement.
bool BuildingsController::Refuse(RecordPtr record) {
    lastOperation = std::move(record);
    return false;
}

// The two lists must have the same length, because readers pair them by position: "wood", "stone"
// with 50, -5 means 50 wood and -5 stone. The vectors are moved into the record, and the stamp is
// the controller's own time.
void BuildingsController::RecordSuccess(std::optional<std::string> dataId,
                                        std::optional<std::string> templateId,
                                        std::vector<std::string> movedResources,
                                        std::vector<int32_t> movedAmounts, int32_t xp) {
    auto record = std::make_shared<BuildingOperationRecord>();
    record->time = time;
    record->success = true;
    record->errorCode = ErrorCodes::BuildingsNone;
    record->buildingDataId = std::move(dataId);
    record->buildingTemplateId = std::move(templateId);
    record->resources = std::move(movedResources);
    record->amounts = std::move(movedAmounts);
    record->xp = xp;
    lastOperation = std::move(record);
}

// Like the other generators it only builds the record; lastOperation changes when the caller
// stores it, for example through Refuse. No instance id is set, as the template is what could not
// be found.
RecordPtr BuildingsController::GenerateMissingTemplateError(const std::string& templateId, int32_t atTime) {
    return MakeRefusal(atTime, ErrorCodes::BuildingsInvalidTemplateId, std::nullopt, templateId,
                       "Missing template with id " + templateId);
}

// The mirror case: the instance is unknown, so there is no template id to report.
RecordPtr BuildingsController::GenerateMissingDataError(const std::string& dataId, int32_t atTime) {
    return MakeRefusal(atTime, ErrorCodes::BuildingsInvalidInstanceId, dataId, std::nullopt,
                       "Missing instance with id " + dataId);
}

RecordPtr BuildingsController::GenerateMissingMainBuildingError(const std::string& dataId,
                                                                const std::string& templateId,
                                                                int32_t atTime) {
    return MakeRefusal(atTime, ErrorCodes::BuildingsMainBuildingMissing, dataId, templateId,
                       "Missing main building to build " + dataId + " with template " + templateId);
}

RecordPtr BuildingsController::GenerateMaxQuantityReachedError(const std::string& dataId,
                                                               const std::string& templateId,
                                                               int32_t atTime) {
    return MakeRefusal(atTime, ErrorCodes::BuildingsMaxQuantityReached, dataId, templateId,
                       "Max amount of buildings of type " + templateId + " when building " + dataId);
}

RecordPtr BuildingsController::GenerateInvalidDefinitionError(const std::string& dataId,
                                                              const std::string& templateId, int32_t atTime) {
    return MakeRefusal(atTime, ErrorCodes::BuildingsInvalidDefinition, dataId, templateId,
                       "Building construction definition with template " + templateId + " is invalid.");
}

RecordPtr BuildingsController::GenerateMaxLevelReachedError(const std::string& dataId,
                                                            const std::string& templateId, int32_t atTime) {
    return MakeRefusal(atTime, ErrorCodes::BuildingsMaxLevelReached, dataId, templateId,
                       "Building " + dataId + " with template " + templateId + " has reached max level.");
}

RecordPtr BuildingsController::GenerateNoResourcesError(const std::string& dataId,
                                                        const std::string& templateId, int32_t atTime) {
    return MakeRefusal(atTime, ErrorCodes::BuildingsNoResources, dataId, templateId,
                       "Not enough resource to build " + dataId + " with template " + templateId);
}

RecordPtr BuildingsController::GenerateNoProductionError(const std::string& dataId,
                                                         const std::string& templateId, int32_t atTime) {
    return MakeRefusal(atTime, ErrorCodes::BuildingsNoProduction, dataId, templateId,
                       "Building " + dataId + " with template " + templateId + " has no production defined.");
}

RecordPtr BuildingsController::GenerateInvalidOperationError(const std::string& dataId,
                                                             const std::string& templateId, int32_t atTime) {
    return MakeRefusal(atTime, ErrorCodes::BuildingsInvalidOperation, dataId, templateId,
                       "Invalid operation over " + dataId + " with template " + templateId);
}

RecordPtr BuildingsController::GenerateInvalidMainBuildingLevelError(const std::string& dataId,
                                                                     const std::string& templateId,
                                                                     int32_t atTime) {
    return MakeRefusal(
        atTime, ErrorCodes::BuildingsInvalidMainBuildingLevel, dataId, templateId,
        "Main building level requirement not met by " + dataId + " with template " + templateId);
}

// Takes no time argument and stamps the controller's current time. The code belongs to the letter
// rule in IsValidId.
RecordPtr BuildingsController::GenerateInvalidIdError(const std::string& id) {
    return MakeRefusal(time, ErrorCodes::BuildingsInvalidId, id, std::nullopt,
                       "Id " + id + " is not valid for new buildings. It should contain at least a letter.");
}

RecordPtr BuildingsController::GenerateIdUsedError(const std::string& id) {
    return MakeRefusal(time, ErrorCodes::BuildingUsedId, id, std::nullopt,
                       "Id " + id + " is already in use by another building. Use unique Ids.");
}

RecordPtr BuildingsController::GenerateInvalidStateError(const std::string& dataId,
                                                         const std::string& templateId) {
    return MakeRefusal(time, ErrorCodes::BuildingStateInvalid, dataId, templateId,
                       "Building " + dataId + " with template " + templateId +
                           " is in a state where the operation can't be performed.");
}

// Tells that a building found no worker to take, whereas GenerateAllWorkersUsedError reports that
// the capacity itself is used up.
RecordPtr BuildingsController::GenerateWorkerNotAvailableError(const std::string& dataId,
                                                               const std::string& templateId,
                                                               int32_t atTime) {
    return MakeRefusal(atTime, ErrorCodes::BuildingsWorkerNotAvailable, dataId, templateId,
                       "Building " + dataId + " with template " + templateId +
                           " needs a worker but there is none available.");
}

// The worker check knows no building, so both ids are set but empty, unlike the nullopt of other
// refusals. With 2, 2 and 1 the text starts "There are 2/2 workers being used" and ends "(Workers
// in resources = 1".
RecordPtr BuildingsController::GenerateAllWorkersUsedError(int32_t currentWorkersUsed,
                                                           int32_t workersCapacity,
                                                           int32_t workersInResources) {
    // The text ends with the warehouse amount; its parenthesis is left open on purpose.
    return MakeRefusal(time, ErrorCodes::BuildingsMaxWorkersUsed, std::string(), std::string(),
                       "There are " + std::to_string(currentWorkersUsed) + "/" +
                           std::to_string(workersCapacity) +
                           " workers being used, so no more workers can be used. (Workers in resources = " +
                           std::to_string(workersInResources));
}

}  // namespace framework_extras::buildings
