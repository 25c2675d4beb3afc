#pragma once

#include <memory>
#include <string>

#include "core/statistics/IStatisticsProvider.h"
#include "data/gamedata/IWarehouse.h"
#include "data/statistics/Statistic.h"

namespace data::gamedata {
class IGameDynamicModel;
}

namespace data::statistics {

// The player's statistics by id: first the statistics warehouse, then the server-side state (wrapped in a
// new Statistic that is not stored, sharing the record). A negative amount adds nothing; an id neither
// source has is logged as an error and changes nothing. Reads of an unknown id answer the default.
class StatisticsSystem : public core::IStatisticsProvider {
  public:
    // Any collaborator may be missing: a missing source is skipped.
    StatisticsSystem(std::shared_ptr<Statistic::Factory> statisticFactory,
                     std::shared_ptr<gamedata::IWarehouse<Statistic>> statisticsWarehouse,
                     std::shared_ptr<gamedata::IGameDynamicModel> gameDynamicModel);

    void AddProgress(const std::string& statisticId, int amount) override;
    [[nodiscard]] int GetProgressValue(const std::string& statisticId, int defaultvalue = 0) override;
    [[nodiscard]] std::string GetProgressValueAsString(const std::string& statisticId,
                                                       const std::string& defaultvalue = "none") override;
    [[nodiscard]] std::string GetProgressMessage(const std::string& statisticId,
                                                 const std::string& defaultvalue = "none") override;

  private:
    [[nodiscard]] std::shared_ptr<Statistic> Find(const std::string& statisticId) const;

    std::shared_ptr<Statistic::Factory> statisticFactory_;
    std::shared_ptr<gamedata::IWarehouse<Statistic>> statisticsWarehouse_;
    std::shared_ptr<gamedata::IGameDynamicModel> gameDynamicModel_;
};

}  // namespace data::statistics
