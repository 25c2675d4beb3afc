#pragma once

#include <memory>

#include "modules/statistics/Secondary/IStatisticsPersistentDataService.h"

namespace data::save {
class ISaveService;
}

namespace salon::game::statistics {

// The statistics record of the save document held by the save service: the module loads the record itself
// (not a copy) and every save build replaces it. Without a save service or record it loads nothing.
class StatisticsPersistentDataService final
    : public modules::statistics::Secondary::IStatisticsPersistentDataService {
  public:
    explicit StatisticsPersistentDataService(std::weak_ptr<data::save::ISaveService> saveService)
        : saveService_(std::move(saveService)) {}

    [[nodiscard]] std::shared_ptr<const modules::statistics::StatisticsSaveModel>
    LoadStatisticsPersistenceData() override;
    void SaveStatisticsPersistentData(
        std::shared_ptr<modules::statistics::StatisticsSaveModel> saveModel) override;

  private:
    std::weak_ptr<data::save::ISaveService> saveService_;
};

}  // namespace salon::game::statistics
