/*
 * Lends the statistics part of the save document to the statistics module and copies new models
 * back into it. Saving changes the record in memory; nothing here asks the save service to write
 * it out.
 */
#include "salon/game/statistics/StatisticsPersistentDataService.h"

#include "data/save/ISaveService.h"
#include "salon/rules/save/GamePersistentModel.h"

namespace salon::game::statistics {

namespace {
std::shared_ptr<rules::GamePersistentModel> RecordOf(const std::weak_ptr<data::save::ISaveService>& service) {
    const auto live = service.lock();
    return live ? live->GetPersistentModel<rules::GamePersistentModel>() : nullptr;
}
}  // namespace

std::shared_ptr<const modules::statistics::StatisticsSaveModel>
StatisticsPersistentDataService::LoadStatisticsPersistenceData() {
    const auto record = RecordOf(saveService_);
    if (!record) return nullptr;
    // The aliasing constructor points at the statistics but shares ownership of the whole record,
    // so the record lives as long as the module holds the result.
    return std::shared_ptr<const modules::statistics::StatisticsSaveModel>(record, &record->statistics);
}

void StatisticsPersistentDataService::SaveStatisticsPersistentData(
    std::shared_ptr<modules::statistics::StatisticsSaveModel> saveModel) {
    const auto record = RecordOf(saveService_);
    // Assigned in place, so a pointer from an earlier load of this record sees the new values.
    if (record && saveModel) record->statistics = modules::statistics::StatisticsSaveModel(*saveModel);
}

}  // namespace salon::game::statistics
