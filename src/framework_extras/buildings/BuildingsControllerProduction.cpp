// Production passes, collection, boosts and the capacity sums.
#include <algorithm>
#include <cmath>

#include "framework_extras/buildings/BuildingsController.h"
#include "framework_extras/buildings/CheckedNumbers.h"

namespace framework_extras::buildings {

namespace {

// Divides elapsed seconds into hours, which makes the authored production rates amounts per hour.
constexpr double SecondsPerHour = 3600.0;

}  // namespace

// What one pass hands back to the two produce methods. The rate and resource are filled in even
// when the pass yields nothing, so the caller can still record them.
struct BuildingsController::PassResult {
    bool yieldsNothing = false;  // the computed amount was not above 0; nothing changed
    int32_t produced = 0;
    int32_t rate = 0;
    std::string resource;
};

// ---- Formulas ----

double BuildingsController::CalculateRegularProduction(double production, int32_t lastCollectionTime,
                                                       int32_t currentTime) {
    // Widened before subtracting, so distant times cannot overflow. At 120 per hour, 1800 elapsed
    // seconds give 0.5 * 120 = 60. A current time before the last collection gives a negative
    // amount, which the pass then treats as nothing produced.
    const int64_t elapsed = static_cast<int64_t>(currentTime) - lastCollectionTime;
    return (static_cast<double>(elapsed) / SecondsPerHour) * production;
}

// Gives only the extra that a boost adds on top of the regular production, for the part of the
// boost that falls between the last collection and now. At 120 per hour with factor 2, a
// collection at 1000, a boost from 1600 lasting 3600 and the time at 2800, the overlap is 2800 -
// 1600 = 1200 seconds and the extra is 1 * (1200 / 3600 * 120) = 40.
double BuildingsController::CalculateBoostedProduction(double production, int32_t lastCollectionTime,
                                                       int32_t boostStartTime, int32_t boostDuration,
                                                       double boostFactor, int32_t currentTime) {
    const int64_t end = static_cast<int64_t>(boostStartTime) + boostDuration;
    // A boost that was over by the last collection adds nothing to the period being counted.
    if (end <= lastCollectionTime) return 0.0;
    const int64_t overlap =
        std::min<int64_t>(end, currentTime) - std::max(lastCollectionTime, boostStartTime);
    // Also covers a boost that starts after the current time, where the overlap comes out
    // negative.
    if (overlap < 1) return 0.0;
    // One is taken off the factor because CalculateProduction already counts the boosted seconds
    // once at the regular rate. A factor of 1 therefore adds nothing.
    return (boostFactor - 1.0) * ((static_cast<double>(overlap) / SecondsPerHour) * production);
}

double BuildingsController::CalculateProduction(double production, int32_t lastCollectionTime,
                                                int32_t boostStartTime, int32_t boostDuration,
                                                double boostFactor, int32_t currentTime) {
    return CalculateRegularProduction(production, lastCollectionTime, currentTime) +
           CalculateBoostedProduction(production, lastCollectionTime, boostStartTime, boostDuration,
                                      boostFactor, currentTime);
}

// ---- Production passes ----

// Turns the time since `lastProductionTime` into whole units within the room left, and moves
// `lastProductionTime` back by the time that made the part not produced, so it counts next time. Under the
// combined rule the room also leaves out what the warehouse holds, and a pass that finds no room changes
// nothing (the whole amount stays pending).
BuildingsController::PassResult BuildingsController::RunProductionPass(BuildingDynamicModel& data,
                                                                       const BuildingStaticModel& model,
                                                                       bool combined) {
    PassResult result;
    // One index, clamped into resource_production, is used for the rate, the resource and the
    // storage, so all three describe the same level. The other lists may be shorter, hence the
    // fallbacks.
    const int64_t c = LevelIndex(model.resource_production, data.level);
    result.rate = EntryOr(model.resource_production, c, 0);
    result.resource = EntryOr<std::string>(model.resource_produced, c, "");
    const double amount = CalculateProduction(result.rate, data.lastProductionTime, data.boostStartTime,
                                              model.boost_duration, model.boost_factor, time);
    // Written as a negated comparison so that NaN, which fails every comparison, also ends the
    // pass here.
    if (!(amount > 0.0)) {
        result.yieldsNothing = true;
        return result;
    }
    // Room is worked out in 64 bits because storage, stored amount and warehouse amount are
    // subtracted from one another.
    int64_t room = static_cast<int64_t>(EntryOr(model.resource_storage, c, 0)) - data.storedResources;
    if (combined) room -= resources->Get(result.resource);
    // Only whole units are stored, and no more than the room allows: an amount of 10.7 with room
    // for 4 produces 4.
    result.produced = ClampToInt32(std::min<int64_t>(FloorToInt32(amount), room));
    if (combined && result.produced <= 0) return result;

    data.storedResources = ClampToInt32(static_cast<int64_t>(data.storedResources) + result.produced);
    // Both callers refuse a rate of 0 or less, so there is no division by zero here. Rounding up
    // keeps very high rates from giving 0 seconds per unit: 1000 per hour takes 3.6 seconds,
    // counted as 4.
    const int32_t secondsPerUnit = CeilToInt32(1.0 / (result.rate / SecondsPerHour));
    // At 1000 per hour, 10 seconds make about 2.78 units. Two are stored, the remaining 0.78 * 4
    // is floored to 3, and the clock is set to 3 seconds ago. Setting it to the current time
    // instead would lose the fraction on every pass, and frequent passes might never produce a
    // unit.
    data.lastProductionTime =
        ClampToInt32(static_cast<double>(time) - std::floor((amount - result.produced) * secondsPerUnit));
    return result;
}

int32_t BuildingsController::ProduceResources(const std::string& id) {
    return ProduceResourcesInternal(id, true);
}

// Serves templates with produce_when_full set, whose limit is the building's own storage;
// ProduceCombinedResourcesInternal serves the others. Each refuses the other's templates, so a
// building is filled under one rule only.
int32_t BuildingsController::ProduceResourcesInternal(const std::string& id, bool recordOperation) {
    BuildingDynamicModel* data = GetData(id);
    if (!data) return RefuseWith(GenerateMissingDataError(id, time), 0);
    const std::string templateId = data->templateId;
    const BuildingStaticModel* model = GetTemplate(templateId);
    if (!model) return RefuseWith(GenerateMissingTemplateError(templateId, time), 0);
    if (!model->produce_when_full) return RefuseWith(GenerateInvalidOperationError(id, templateId, time), 0);
    // A building under construction or not yet built produces nothing. The level test is needed
    // because LevelIndex would read -1 as index 0 and credit it with the first level's rate.
    if (data->bIsBuilding == 1 || data->level < 0)
        return RefuseWith(GenerateInvalidStateError(id, templateId), 0);
    if (EntryOr(model->resource_production, LevelIndex(model->resource_production, data->level), 0) <= 0)
        return RefuseWith(GenerateNoProductionError(id, templateId, time), 0);

    const PassResult pass = RunProductionPass(*data, *model, false);
    if (pass.yieldsNothing) {
        RecordSuccess(id, templateId, {pass.resource}, {0});
        return 0;
    }
    // Comes after the pass. The pass reads the boost period from boostStartTime and the duration,
    // not from bIsBoosted, so a boost that ran out since the last pass is still paid for its
    // overlap.
    UpdateBoostStateInternal(id, false);
    if (recordOperation) RecordSuccess(id, templateId, {pass.resource}, {pass.rate});
    return pass.produced;
}

int32_t BuildingsController::ProduceCombinedResources(const std::string& id) {
    return ProduceCombinedResourcesInternal(id, true);
}

// Counts the building's store and the warehouse against the same storage limit. With storage 100,
// 30 in the building and 50 in the warehouse, at most 20 more are produced.
int32_t BuildingsController::ProduceCombinedResourcesInternal(const std::string& id, bool recordOperation) {
    BuildingDynamicModel* data = GetData(id);
    if (!data) return RefuseWith(GenerateMissingDataError(id, time), 0);
    const std::string templateId = data->templateId;
    if (data->level < 0 || data->bIsBuilding == 1)
        return RefuseWith(GenerateInvalidStateError(id, templateId), 0);
    const BuildingStaticModel* model = GetTemplate(templateId);
    if (!model) return RefuseWith(GenerateMissingTemplateError(templateId, time), 0);
    if (EntryOr(model->resource_production, LevelIndex(model->resource_production, data->level), 0) <= 0)
        return RefuseWith(GenerateNoProductionError(id, templateId, time), 0);
    if (model->produce_when_full) return RefuseWith(GenerateInvalidOperationError(id, templateId, time), 0);

    const PassResult pass = RunProductionPass(*data, *model, true);
    if (pass.yieldsNothing) {
        RecordSuccess(id, templateId, {pass.resource}, {pass.rate});
        return 0;
    }
    UpdateBoostStateInternal(id, false);
    if (recordOperation) RecordSuccess(id, templateId, {pass.resource}, {pass.produced});
    // Can be 0 although time has passed: without room the pass leaves lastProductionTime alone, so
    // the pending amount is produced once room appears.
    return pass.produced;
}

bool BuildingsController::UpdateLastProductionTime(const std::string& id) {
    return UpdateLastProductionTimeInternal(id, true);
}

bool BuildingsController::UpdateLastProductionTimeInternal(const std::string& id, bool recordOperation) {
    BuildingDynamicModel* data = GetData(id);
    if (!data) return Refuse(GenerateMissingDataError(id, time));
    const BuildingStaticModel* model = TemplateOf(*data);
    if (!model) return Refuse(GenerateMissingTemplateError(data->templateId, time));
    const int64_t c = LevelIndex(model->resource_production, data->level);
    const int32_t rate = EntryOr(model->resource_production, c, 0);
    if (rate <= 0) return Refuse(GenerateNoProductionError(id, data->templateId, time));
    // Restarts the clock without producing, so whatever was pending since the previous time is
    // given up. Run a production pass first if that amount should be kept.
    data->lastProductionTime = time;
    if (recordOperation)
        RecordSuccess(id, data->templateId, {EntryOr<std::string>(model->resource_produced, c, "")}, {rate});
    return true;
}

// ---- Collection and removal ----

int32_t BuildingsController::CollectResources(const std::string& id) {
    return CollectResourcesInternal(id, true);
}

// Moves the whole store into the warehouse and returns the amount moved. It runs no production
// pass, so units still pending are not part of it.
int32_t BuildingsController::CollectResourcesInternal(const std::string& id, bool recordOperation) {
    BuildingDynamicModel* data = GetData(id);
    if (!data) return RefuseWith(GenerateMissingDataError(id, time), 0);
    const BuildingStaticModel* model = TemplateOf(*data);
    if (!model) return RefuseWith(GenerateMissingTemplateError(data->templateId, time), 0);
    const int64_t c = LevelIndex(model->resource_production, data->level);
    const std::string resource = EntryOr<std::string>(model->resource_produced, c, "");
    const int32_t amount = data->storedResources;
    data->storedResources = 0;
    int64_t held = amount;
    // Uses the same limit as the combined pass, and must read the warehouse before Store adds the
    // collected amount, which would otherwise count twice. With 40 stored, 60 in the warehouse and
    // storage 100, held is 100 and the building counts as full.
    if (!model->produce_when_full) held += resources->Get(resource);
    // Collected while full: production restarts now, and what was pending while full is dropped.
    if (held >= EntryOr(model->resource_storage, c, 0)) data->lastProductionTime = time;
    resources->Store(resource, amount);
    if (recordOperation) RecordSuccess(id, data->templateId, {resource}, {amount});
    return amount;
}

int32_t BuildingsController::RemoveResources(const std::string& id, int32_t amount) {
    return RemoveResourcesInternal(id, amount, true);
}

// Takes units out of the building's store without putting them in the warehouse, and returns how
// many were really taken: asking for 50 from a store of 30 gives 30.
int32_t BuildingsController::RemoveResourcesInternal(const std::string& id, int32_t amount,
                                                     bool recordOperation) {
    BuildingDynamicModel* data = GetData(id);
    if (!data) return RefuseWith(GenerateMissingDataError(id, time), 0);
    const BuildingStaticModel* model = TemplateOf(*data);
    if (!model) return RefuseWith(GenerateMissingTemplateError(data->templateId, time), 0);
    // A negative amount (or store) takes nothing rather than adding to the store.
    const int32_t removed = std::max(0, std::min(amount, data->storedResources));
    data->storedResources -= removed;
    if (recordOperation) {
        const int64_t c = LevelIndex(model->resource_production, data->level);
        // Recorded as a negative amount, which sets a removal apart from a collection of the same
        // resource.
        RecordSuccess(id, data->templateId, {EntryOr<std::string>(model->resource_produced, c, "")},
                      {-removed});
    }
    return removed;
}

// ---- Boost ----

bool BuildingsController::BoostProduction(const std::string& id) { return BoostProductionInternal(id, true); }

bool BuildingsController::BoostProductionInternal(const std::string& id, bool recordOperation) {
    BuildingDynamicModel* data = GetData(id);
    if (!data) return Refuse(GenerateMissingDataError(id, time));
    const std::string templateId = data->templateId;
    const BuildingStaticModel* model = GetTemplate(templateId);
    if (!model) return Refuse(GenerateMissingTemplateError(templateId, time));
    // The flag decides here, not the clock: a boost past its end still blocks a new one until the
    // flag is cleared, as UpdateBoostStateInternal does.
    if (data->bIsBoosted == 1) return Refuse(GenerateInvalidOperationError(id, templateId, time));
    // A level without a boost price cannot be boosted (rather than boosting for nothing).
    const auto cost = EntryAt(model->boost_cost, LevelIndex(model->resource_production, data->level));
    if (!cost) return Refuse(GenerateInvalidDefinitionError(id, templateId, time));
    // Checked before any field changes, so a refusal leaves both the boost state and the premium
    // balance untouched.
    if (resources->GetPremium() < *cost) return Refuse(GenerateNoResourcesError(id, templateId, time));
    const std::string premiumId = resources->GetPremiumId();
    data->bIsBoosted = 1;
    data->boostStartTime = time;
    resources->Spend(premiumId, *cost);
    if (recordOperation) RecordSuccess(id, templateId, {premiumId}, {*cost});
    return true;
}

// Works from the start time and duration without looking at bIsBoosted. A start at 1000 with
// duration 600 leaves 150 at time 1450 and 0 from 1600 on. A refusal also answers 0, so the value
// alone does not show that the building exists.
int32_t BuildingsController::CalculateRemainingBoostTime(const std::string& id) {
    const BuildingDynamicModel* data = GetData(id);
    if (!data) return RefuseWith(GenerateMissingDataError(id, time), 0);
    const BuildingStaticModel* model = TemplateOf(*data);
    if (!model) return RefuseWith(GenerateMissingTemplateError(data->templateId, time), 0);
    return ClampToInt32(
        std::max<int64_t>(0, static_cast<int64_t>(data->boostStartTime) + model->boost_duration - time));
}

bool BuildingsController::UpdateBoostState(const std::string& id) {
    return UpdateBoostStateInternal(id, true);
}

// Clears the flag of a boost that has ended and answers whether one is still active; false can
// also mean a refusal. The start time is kept, as production passes still need it for the overlap.
bool BuildingsController::UpdateBoostStateInternal(const std::string& id, bool recordOperation) {
    BuildingDynamicModel* data = GetData(id);
    if (!data) return Refuse(GenerateMissingDataError(id, time));
    const BuildingStaticModel* model = TemplateOf(*data);
    if (!model) return Refuse(GenerateMissingTemplateError(data->templateId, time));
    if (data->bIsBoosted == 1) {
        // The end itself still counts as boosted: with a start at 1000 and duration 600 the flag
        // survives an update at 1600 and falls at 1601. The sum is 64-bit so that a long duration
        // cannot wrap.
        const bool expired = time > static_cast<int64_t>(data->boostStartTime) + model->boost_duration;
        // Construction ends a boost early, whatever time it had left.
        if (expired || data->bIsBuilding == 1) data->bIsBoosted = 0;
    }
    if (recordOperation) RecordSuccess(id, data->templateId);
    return data->bIsBoosted == 1;
}

// ---- Capacity and holdings ----

int32_t BuildingsController::CalculateMaxCapacity(const std::string& resource) const {
    int64_t capacity = 0;
    for (const auto& [id, data] : buildings_data) {
        const BuildingStaticModel* model = TemplateOf(*data);
        // Buildings not yet built are left out; without this test LevelIndex would count them with
        // the storage of their first level.
        if (data->level < 0 || !model) continue;
        // An entry the lists lack compares unequal to any value, so a level with no production
        // entry is not taken for one that produces 0.
        const int64_t c = LevelIndex(model->resource_production, data->level);
        // Only pure storage levels (production 0) add their storage.
        if (EntryAt(model->resource_produced, c) == resource && EntryAt(model->resource_production, c) == 0)
            capacity += EntryOr(model->resource_storage, c, 0);
    }
    return ClampToInt32(capacity);
}

// Sums what the buildings themselves hold, leaving out the warehouse. Unlike CalculateMaxCapacity
// it includes producing buildings and applies no level test, so the result can exceed that
// capacity.
int32_t BuildingsController::CalculateCurrentAmount(const std::string& resource) const {
    int64_t amount = 0;
    for (const auto& [id, data] : buildings_data) {
        const BuildingStaticModel* model = TemplateOf(*data);
        if (!model) continue;
        const int64_t c = LevelIndex(model->resource_storage, data->level);
        if (EntryAt(model->resource_produced, c) == resource) amount += data->storedResources;
    }
    return ClampToInt32(amount);
}

}  // namespace framework_extras::buildings
