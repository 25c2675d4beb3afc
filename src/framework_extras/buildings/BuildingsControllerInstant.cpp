// Premium prices and the operations bought with premium instead of waiting and paying the regular costs.
#include "framework_extras/buildings/BuildingsController.h"
#include "framework_extras/buildings/CheckedNumbers.h"

namespace framework_extras::buildings {

namespace {

// The highest level a template defines, taken from build_cost_1 alone: three costs give 2, and an
// empty list gives -1, which the callers treat as having no level to build. The other per-level
// lists may have a different length and do not move this limit.
int64_t InstantLastLevel(const BuildingStaticModel& model) {
    return static_cast<int64_t>(model.build_cost_1.size()) - 1;
}

}  // namespace

// Adds the converted build time and the two converted resource costs of one level. A position a
// list lacks reads as 0 seconds, or as an amount of 0 of "none", so short lists still give a
// price. The first term is widened to 64 bits, which makes the whole sum 64-bit, and the total
// saturates when narrowed.
int32_t BuildingsController::PremiumPriceOfLevel(const BuildingStaticModel& model, int64_t level) const {
    const ResourcesWarehouse& warehouse = *resources;
    const int64_t price =
        static_cast<int64_t>(warehouse.CalculateConversionToPremium(
            std::string(ResourcesWarehouse::TimeResource), EntryOr(model.build_duration, level, 0))) +
        warehouse.CalculateConversionToPremium(EntryOr<std::string>(model.build_resource_1, level, "none"),
                                               EntryOr(model.build_cost_1, level, 0)) +
        warehouse.CalculateConversionToPremium(EntryOr<std::string>(model.build_resource_2, level, "none"),
                                               EntryOr(model.build_cost_2, level, 0));
    return ClampToInt32(price);
}

int32_t BuildingsController::CalculateCreatePremiumCost(const std::string& templateId) {
    return CalculateCreatePremiumCostInternal(templateId, true);
}

// Answers -1 when the template is missing, so a refusal can be told from a price of 0.
// CreateInstantlyInternal passes recordOperation as false because it writes its own success
// record; the refusal path does not depend on that flag.
int32_t BuildingsController::CalculateCreatePremiumCostInternal(const std::string& templateId,
                                                                bool recordOperation) {
    const BuildingStaticModel* model = GetTemplate(templateId);
    if (!model) return RefuseWith(GenerateMissingTemplateError(templateId, time), -1);
    const int32_t price = PremiumPriceOfLevel(*model, 0);
    if (recordOperation) RecordSuccess(std::nullopt, templateId);
    return price;
}

int32_t BuildingsController::CalculateBuildPremiumCost(const std::string& id, int32_t level) {
    return CalculateBuildPremiumCostInternal(id, level, true);
}

int32_t BuildingsController::CalculateBuildPremiumCostInternal(const std::string& id, int32_t level,
                                                               bool recordOperation) {
    const BuildingDynamicModel* data = GetData(id);
    if (!data) return RefuseWith(GenerateMissingDataError(id, time), -1);
    const BuildingStaticModel* model = TemplateOf(*data);
    if (!model) return RefuseWith(GenerateMissingTemplateError(data->templateId, time), -1);
    // The level is clamped into build_cost_1 before pricing: with three costs, level 7 is priced
    // as index 2 and level -1 as index 0. A quote is therefore given even for a level that
    // BuildInstantlyInternal refuses as too high.
    const int32_t price = PremiumPriceOfLevel(*model, LevelIndex(model->build_cost_1, level));
    if (recordOperation) RecordSuccess(id, data->templateId);
    return price;
}

int32_t BuildingsController::CalculateFinishPremiumCost(const std::string& id, int32_t level) {
    return CalculateFinishPremiumCostInternal(id, level, true);
}

// Prices only the time still to wait, since the regular costs are not part of finishing. The
// remaining time comes from CalculateBuildRemainingTimeInternal, where a negative answer means a
// refusal and is passed on as -1.
int32_t BuildingsController::CalculateFinishPremiumCostInternal(const std::string& id, int32_t level,
                                                                bool recordOperation) {
    const BuildingDynamicModel* data = GetData(id);
    if (!data) return RefuseWith(GenerateMissingDataError(id, time), -1);
    const BuildingStaticModel* model = TemplateOf(*data);
    if (!model) return RefuseWith(GenerateMissingTemplateError(data->templateId, time), -1);
    // Clamped against build_duration, not build_cost_1, because the duration is the entry this
    // price depends on.
    const auto c = static_cast<int32_t>(LevelIndex(model->build_duration, level));
    const int32_t remaining = CalculateBuildRemainingTimeInternal(id, c, false);
    if (remaining < 0) return -1;  // its refusal record stays
    const int32_t price =
        resources->CalculateConversionToPremium(std::string(ResourcesWarehouse::TimeResource), remaining);
    if (recordOperation) RecordSuccess(id, data->templateId);
    return price;
}

bool BuildingsController::CreateInstantly(const std::string& id, const std::string& templateId,
                                          bool spendResources) {
    return CreateInstantlyInternal(id, templateId, spendResources, true);
}

// Checks everything it can first, then registers the building at level -1 and hands over to
// BuildInstantlyInternal for level 0, which does the charging and raises the level.
bool BuildingsController::CreateInstantlyInternal(const std::string& id, const std::string& templateId,
                                                  bool spendResources, bool recordOperation) {
    if (!IsValidId(id)) return Refuse(GenerateInvalidIdError(id));
    if (!IsIdAvailable(id)) return Refuse(GenerateIdUsedError(id));
    const BuildingStaticModel* model = GetTemplate(templateId);
    if (!model) return Refuse(GenerateMissingTemplateError(templateId, time));
    if (!PassesMainChecks(id, templateId, 0, true)) return false;
    // Taken as an optional so that a missing duration is told apart from an authored 0: 0 is a
    // valid instant construction, while none or a negative value is refused as an invalid
    // definition.
    const auto duration = EntryAt(model->build_duration, 0);
    if (InstantLastLevel(*model) < 0 || !duration || *duration < 0)
        return Refuse(GenerateInvalidDefinitionError(id, templateId, time));
    const int32_t price = CalculateCreatePremiumCostInternal(templateId, false);
    const std::string premiumId = resources->GetPremiumId();
    // Only checked here, not spent. BuildInstantlyInternal takes the same level 0 price, so
    // spending here too would charge twice.
    if (spendResources && !HasEnoughResources(premiumId, price))
        return Refuse(GenerateNoResourcesError(id, templateId, time));

    auto data = std::make_shared<BuildingDynamicModel>();
    data->id = id;
    data->templateId = templateId;
    // Level -1 stands for registered but not yet built. The construction adds one, so the first
    // completed level is 0.
    data->level = -1;
    // The entry must be in the map before the hand-over below, because BuildInstantlyInternal
    // looks the building up again by id.
    buildings_data[id] = data;
    buildings_type_quantities[templateId] += 1;
    // The success record is written here and the hand-over passes recordOperation as false, so one
    // creation does not also leave a build record.
    if (recordOperation) RecordSuccess(id, templateId, {premiumId}, {price});
    // No free worker is needed: the instant construction lends itself one.
    return BuildInstantlyInternal(id, 0, spendResources, false);
}

bool BuildingsController::BuildInstantly(const std::string& id, int32_t level, bool spendResources) {
    return BuildInstantlyInternal(id, level, spendResources, true);
}

// Runs the ordinary construction through BuildInternal and completes it at once, then takes the
// premium price in place of the wait.
bool BuildingsController::BuildInstantlyInternal(const std::string& id, int32_t level, bool spendResources,
                                                 bool recordOperation) {
    BuildingDynamicModel* data = GetData(id);
    if (!data) return Refuse(GenerateMissingDataError(id, time));
    const std::string templateId = data->templateId;
    if (data->bIsBuilding == 1) return Refuse(GenerateInvalidStateError(id, templateId));
    const BuildingStaticModel* model = GetTemplate(templateId);
    if (!model) return Refuse(GenerateMissingTemplateError(templateId, time));
    if (!PassesMainChecks(id, templateId, level, false)) return false;
    if (level > InstantLastLevel(*model)) return Refuse(GenerateMaxLevelReachedError(id, templateId, time));
    const auto duration = EntryAt(model->build_duration, level);
    // Not const: when nothing is spent it is set to 0 further down, so the success record shows
    // what was really paid.
    int32_t price = CalculateBuildPremiumCostInternal(id, level, false);
    if (!duration || *duration < 0) return Refuse(GenerateInvalidDefinitionError(id, templateId, time));
    const std::string premiumId = resources->GetPremiumId();
    if (spendResources && !HasEnoughResources(premiumId, price))
        return Refuse(GenerateNoResourcesError(id, templateId, time));

    // The construction below takes a worker: lend it one, so none needs to be free and the amount ends as
    // it was.
    const bool lendsWorker = RequiresWorker(templateId);
    if (lendsWorker) FreeWorker(model->worker_required);
    // If the construction is refused, the lent worker is taken back before returning, otherwise
    // the free amount would stay one loan too high.
    if (!BuildInternal(id, level, false, false)) {
        if (lendsWorker) UseWorker(model->worker_required);
        return false;
    }
    // A positive duration leaves the construction open, so it is completed here. With a duration
    // of 0 the inner finish has already raised the level, and raising it again would skip one.
    if (*duration > 0) {
        // Completed here rather than by a finish, so the lent unit the construction took stays taken.
        data->bIsBuilding = 0;
        data->level = ClampToInt32(static_cast<int64_t>(data->level) + 1);
    } else if (lendsWorker) {
        UseWorker(model->worker_required);  // the inner finish gave one back
    }
    // Charged only after the construction has gone through, so a refusal by BuildInternal costs no
    // premium.
    if (spendResources)
        resources->Spend(premiumId, price);
    else
        price = 0;
    // Must come after bIsBuilding is back at 0: UpdateBoostStateInternal drops a boost while the
    // building is under construction.
    UpdateBoostStateInternal(id, false);
    if (recordOperation)
        RecordSuccess(id, templateId, {premiumId}, {price},
                      EntryOr(model->experience_reward, data->level, 0));
    return true;
}

bool BuildingsController::FinishBuildInstantly(const std::string& id, bool spendResources) {
    return FinishBuildInstantlyInternal(id, spendResources, true);
}

// Completes a construction that is already running, for the price of the time it still needs.
// Unlike BuildInstantlyInternal it lends no worker, because the running construction already holds
// one.
bool BuildingsController::FinishBuildInstantlyInternal(const std::string& id, bool spendResources,
                                                       bool recordOperation) {
    BuildingDynamicModel* data = GetData(id);
    if (!data) return Refuse(GenerateMissingDataError(id, time));
    const std::string templateId = data->templateId;
    const BuildingStaticModel* model = GetTemplate(templateId);
    if (!model) return Refuse(GenerateMissingTemplateError(templateId, time));
    if (data->bIsBuilding == 0) return Refuse(GenerateInvalidStateError(id, templateId));
    // Widened before adding, so the comparison with the last level cannot overflow. The target
    // follows from the stored level: a building at -1 finishes to level 0.
    const int64_t next = static_cast<int64_t>(data->level) + 1;
    if (next > InstantLastLevel(*model)) return Refuse(GenerateMaxLevelReachedError(id, templateId, time));
    const auto duration = EntryAt(model->build_duration, next);
    if (!duration || *duration < 0) return Refuse(GenerateInvalidDefinitionError(id, templateId, time));
    // An overdue construction has a negative remaining time, which costs 0.
    const int32_t remaining = ClampToInt32(static_cast<int64_t>(*duration) + data->startBuildTime - time);
    const std::string premiumId = resources->GetPremiumId();
    // With a duration of 600, a start at 1000 and the time at 1450, 600 + 1000 - 1450 leaves 150
    // seconds to convert.
    const int32_t price =
        resources->CalculateConversionToPremium(std::string(ResourcesWarehouse::TimeResource), remaining);
    // The balance is checked and spent before any field of the building changes, so a refusal
    // leaves the construction running as it was.
    if (spendResources) {
        if (resources->GetPremium() < price) return Refuse(GenerateNoResourcesError(id, templateId, time));
        resources->Spend(premiumId, price);
    }
    data->bIsBuilding = 0;
    // Production counts from this moment; an older time would credit the building for the period
    // it was under construction.
    data->lastProductionTime = time;
    data->level = static_cast<int32_t>(next);
    if (RequiresWorker(templateId)) FreeWorker(model->worker_required);
    if (recordOperation)
        RecordSuccess(id, templateId, {premiumId}, {price}, EntryOr(model->experience_reward, next, 0));
    return true;
}

}  // namespace framework_extras::buildings
