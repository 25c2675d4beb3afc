/*
 * Runs one engine production pass for a building instance and then adds the workers' bonus to its
 * store. The entry points differ only in the production rule and in the form of the worker list,
 * and all of them end in ProduceWithBonus. Nothing is kept here between calls: the instance and
 * its template are reached through the controller.
 */
#include "framework_extras/buildings/rooms/RoomOperations.h"

#include <algorithm>
#include <cmath>

#include "framework_extras/buildings/BuildingsController.h"
#include "framework_extras/buildings/CheckedNumbers.h"

namespace framework_extras::buildings::rooms {

namespace {

// An absent array stays absent instead of becoming an empty list, because the two differ later:
// absent workers stop the call with 0, while an empty list still produces, without a bonus.
std::optional<WorkerList> CopyWorkers(std::optional<std::span<const std::optional<Worker>>> workers) {
    if (!workers) return std::nullopt;
    return WorkerList(workers->begin(), workers->end());
}

int32_t ProduceWithBonus(BuildingsController* controller, const std::optional<std::string>& building,
                         const std::optional<WorkerList>& workers, bool combined) {
    if (!controller || !building || !workers) return 0;
    BuildingDynamicModel* data = controller->GetData(*building);
    if (!data) return -1;
    if (data->bIsBuilding == 1 || data->level < 0) return 0;
    // Taken before the pass, which changes the store itself, so that the result covers both the
    // production and the bonus.
    const int32_t before = data->storedResources;
    const int32_t produced =
        combined ? controller->ProduceCombinedResources(*building) : controller->ProduceResources(*building);
    double factors = 0.0;
    for (const auto& worker : *workers) {
        // Factors add up and do not compound: two workers with 0.5 each give a bonus of the full
        // production, not 1.25 times it.
        if (worker) factors += worker->production_boost_factor;
    }
    const BuildingStaticModel* model = controller->GetTemplate(data->templateId);
    if (!model) return -1;
    // A negative result (a store above its storage brought down) earns no bonus.
    const int32_t bonus = produced > 0 ? FloorToInt32(factors * produced) : 0;
    // The bonus is capped by the storage alone under both rules.
    const int32_t storage =
        EntryOr(model->resource_storage, LevelIndex(model->resource_production, data->level), 0);
    // The cap applies even when the bonus is 0, so a store still above the storage is brought down
    // here. The 64-bit sum cannot overflow before the cap.
    data->storedResources =
        ClampToInt32(std::min<int64_t>(storage, static_cast<int64_t>(data->storedResources) + bonus));
    // Negative when the store was lowered: from 50 down to a storage of 40 gives -10.
    return ClampToInt32(static_cast<int64_t>(data->storedResources) - before);
}

}  // namespace

int32_t RoomOperations::ProduceResources(BuildingsController* buildingsController,
                                         const std::optional<std::string>& building,
                                         const std::optional<WorkerList>& workers) {
    return ProduceResourcesInternal(buildingsController, building, workers);
}

int32_t RoomOperations::ProduceResourcesCombined(BuildingsController* buildingsController,
                                                 const std::optional<std::string>& building,
                                                 const std::optional<WorkerList>& workers) {
    return ProduceResourcesCombinedInternal(buildingsController, building, workers);
}

int32_t RoomOperations::ProduceResourcesClient(
    BuildingsController* buildingsController, const std::optional<std::string>& building,
    std::optional<std::span<const std::optional<Worker>>> workers) {
    return ProduceResourcesInternal(buildingsController, building, CopyWorkers(workers));
}

int32_t RoomOperations::ProduceResourcesCombinedClient(
    BuildingsController* buildingsController, const std::optional<std::string>& building,
    std::optional<std::span<const std::optional<Worker>>> workers) {
    return ProduceResourcesCombinedInternal(buildingsController, building, CopyWorkers(workers));
}

int32_t RoomOperations::ProduceResourcesInternal(BuildingsController* buildingsController,
                                                 const std::optional<std::string>& building,
                                                 const std::optional<WorkerList>& workers) {
    return ProduceWithBonus(buildingsController, building, workers, false);
}

// The flag changes only which engine pass runs; the bonus and its cap are worked out the same way.
int32_t RoomOperations::ProduceResourcesCombinedInternal(BuildingsController* buildingsController,
                                                         const std::optional<std::string>& building,
                                                         const std::optional<WorkerList>& workers) {
    return ProduceWithBonus(buildingsController, building, workers, true);
}

}  // namespace framework_extras::buildings::rooms
