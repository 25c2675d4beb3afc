/*
 * Reads and advances statistics, with Find as the single lookup behind each public method. Find
 * answers with a Statistic that shares its record, so AddProgress writes straight into that record
 * and later reads of the same record see the new count. Numbers come from int_value and texts from
 * string_value.
 */
#include "data/statistics/StatisticsSystem.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "data/gamedata/IGameDynamicModel.h"
#include "platform/log/Log.h"

namespace data::statistics {

StatisticsSystem::StatisticsSystem(std::shared_ptr<Statistic::Factory> statisticFactory,
                                   std::shared_ptr<gamedata::IWarehouse<Statistic>> statisticsWarehouse,
                                   std::shared_ptr<gamedata::IGameDynamicModel> gameDynamicModel)
    : statisticFactory_(std::move(statisticFactory)),
      statisticsWarehouse_(std::move(statisticsWarehouse)),
      gameDynamicModel_(std::move(gameDynamicModel)) {}

std::shared_ptr<Statistic> StatisticsSystem::Find(const std::string& statisticId) const {
    if (statisticsWarehouse_) {
        if (auto statistic = statisticsWarehouse_->Find(statisticId)) return statistic;
    }
    // Reached when the warehouse is missing or has no such id. The wrapper made below is built
    // anew on each call and kept nowhere; only the record behind it lasts.
    if (!gameDynamicModel_) return nullptr;
    auto record = gameDynamicModel_->GetStatistic(statisticId);
    if (!record) return nullptr;
    auto statistic = statisticFactory_ ? statisticFactory_->Create(record) : nullptr;
    // A missing factory, or one that returns null, still yields a Statistic, built directly around
    // the record.
    return statistic ? statistic : std::make_shared<Statistic>(std::move(record));
}

void StatisticsSystem::AddProgress(const std::string& statisticId, int amount) {
    const auto statistic = Find(statisticId);
    if (!statistic || !statistic->Data()) {
        platform::Log::Error(
            "#Statistics# No statistic found with id " + statisticId +
            ". Make sure it's being created by the server and loaded in the game dynamic model "
            "during login/register.");
        return;
    }
    // Saturates rather than overflowing the counter.
    int& value = statistic->Data()->int_value;
    const int added = std::max(amount, 0);
    // The room left is compared before adding, so the sum is only computed when it fits. With
    // value 2147483640 and added 10, the limit is 2147483637, so the value becomes 2147483647.
    // This needs added to be at least 0, or the subtraction itself could overflow.
    value = value > std::numeric_limits<int>::max() - added ? std::numeric_limits<int>::max() : value + added;
}

int StatisticsSystem::GetProgressValue(const std::string& statisticId, int defaultvalue) {
    const auto statistic = Find(statisticId);
    return statistic && statistic->Data() ? statistic->Data()->int_value : defaultvalue;
}

std::string StatisticsSystem::GetProgressValueAsString(const std::string& statisticId,
                                                       const std::string& defaultvalue) {
    return GetProgressMessage(statisticId, defaultvalue);
}

std::string StatisticsSystem::GetProgressMessage(const std::string& statisticId,
                                                 const std::string& defaultvalue) {
    const auto statistic = Find(statisticId);
    if (!statistic || !statistic->Data()) return defaultvalue;
    // The default stands for an unknown statistic only; a known one without a text gives an empty
    // string.
    return statistic->Data()->string_value.value_or(std::string());
}

}  // namespace data::statistics
