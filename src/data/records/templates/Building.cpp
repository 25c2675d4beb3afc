/*
 * Joins a building's shared definition and state behind plain getters, which read the records on
 * each call, so a change made to a record shows at once. Either record may be null, and each
 * getter checks the one it needs and falls back to a fixed value. The per-level getters take the
 * level as an argument and do not use the building's own.
 */
#include "data/records/templates/Building.h"

#include <utility>

#include "data/records/ListReads.h"

namespace data::records::templates {

namespace {

// Fallback for the resource getters only; the other texts fall back to an empty string.
const std::string kNone = "none";

}  // namespace

// Init is virtual, but a constructor runs the one of the class being built, as every override must allow.
Building::Building(std::shared_ptr<BuildingStaticModel> templateModel,
                   std::shared_ptr<BuildingDynamicModel> data) {
    Building::Init(std::move(templateModel), std::move(data));
}

// Replaces both records together, and a null passed for one clears it.
void Building::Init(std::shared_ptr<BuildingStaticModel> templateModel,
                    std::shared_ptr<BuildingDynamicModel> data) {
    Template = std::move(templateModel);
    Data = std::move(data);
}

std::string Building::Id() const { return Data ? Data->id : std::string(); }
// The 0 given without a state looks the same as a real level 0, so check Data where the difference
// matters. A building whose creation runs has -1 here.
int Building::Level() const { return Data ? Data->level : 0; }
int Building::StoredResources() const { return Data ? Data->storedResources : 0; }
int Building::LastProductionTime() const { return Data ? Data->lastProductionTime : 0; }
int Building::StartBuildTime() const { return Data ? Data->startBuildTime : 0; }
bool Building::IsBuilding() const { return Data && Data->bIsBuilding != 0; }
bool Building::IsBoosted() const { return Data && Data->bIsBoosted != 0; }
int Building::BoostStartTime() const { return Data ? Data->boostStartTime : 0; }

std::string Building::TemplateId() const { return Template ? Template->id : std::string(); }
std::string Building::Name() const { return Template ? Template->name : std::string(); }
int Building::Width() const { return Template ? Template->width : 0; }
int Building::Height() const { return Template ? Template->height : 0; }
std::string Building::Category() const { return Template ? Template->category : std::string(); }
std::string Building::WorkerRequired() const { return Template ? Template->worker_required : std::string(); }
int Building::BoostDuration() const { return Template ? Template->boost_duration : 0; }
double Building::BoostFactor() const { return Template ? Template->boost_factor : 0.0; }
// Three durations give 2 as the last level. An empty list gives -1, the same as having no
// definition.
int Building::MaxLevel() const { return Template ? CountOf(Template->build_duration) - 1 : -1; }

// Without a definition this gives "none", not the empty text that Name or Category would give.
std::string Building::GetBuildResource(int level, int resourceIndex) const {
    if (!Template) return kNone;
    if (resourceIndex == 0) return ClampedItemOr(Template->build_resource_1, level, kNone);
    if (resourceIndex == 1) return ClampedItemOr(Template->build_resource_2, level, kNone);
    return kNone;
}

int Building::GetBuildCost(int level, int resourceIndex) const {
    if (!Template) return 0;
    // With costs 100, 200 and 300, level 1 gives 200, level 5 gives 300 and level -1 gives 100.
    // The clamp thus lets the -1 of a running creation read the creation's own entry.
    if (resourceIndex == 0) return ClampedItemOr(Template->build_cost_1, level, 0);
    if (resourceIndex == 1) return ClampedItemOr(Template->build_cost_2, level, 0);
    return 0;
}

int Building::GetBuildDuration(int level) const {
    return Template ? ClampedItemOr(Template->build_duration, level, 0) : 0;
}
int Building::GetExperienceReward(int level) const {
    return Template ? ClampedItemOr(Template->experience_reward, level, 0) : 0;
}
int Building::GetMainBuildingRequirement(int level) const {
    return Template ? ClampedItemOr(Template->main_building_requeriment, level, 0) : 0;
}
// The index is the level of the main building, so passing this building's Level() would read the
// wrong entry.
int Building::GetMaxPerMainBuildingLevel(int mainBuildingLevel) const {
    return Template ? ClampedItemOr(Template->max_per_main_building_level, mainBuildingLevel, 0) : 0;
}
// An empty list and a missing definition both give "none", so a caller has one value to test for.
std::string Building::GetResourceProduced(int level) const {
    return Template ? ClampedItemOr(Template->resource_produced, level, kNone) : kNone;
}
int Building::GetResourceProduction(int level) const {
    return Template ? ClampedItemOr(Template->resource_production, level, 0) : 0;
}
int Building::GetResourceStorage(int level) const {
    return Template ? ClampedItemOr(Template->resource_storage, level, 0) : 0;
}
int Building::GetBoostCost(int level) const {
    return Template ? ClampedItemOr(Template->boost_cost, level, 0) : 0;
}

}  // namespace data::records::templates
