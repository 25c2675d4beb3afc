#pragma once

#include <memory>

#include "modules/statistics/StatisticsSaveModel.h"

namespace modules::statistics::Secondary {

// Where the statistics record lives in the game's save document.
class IStatisticsPersistentDataService {
  public:
    virtual ~IStatisticsPersistentDataService() = default;
    // The record to restore; null when the save holds none.
    [[nodiscard]] virtual std::shared_ptr<const StatisticsSaveModel> LoadStatisticsPersistenceData() = 0;
    virtual void SaveStatisticsPersistentData(std::shared_ptr<StatisticsSaveModel> saveModel) = 0;
};

}  // namespace modules::statistics::Secondary
