#pragma once

#include <memory>
#include <string>

#include "modules/statistics/Primary/IStatisticsSystem.h"
#include "modules/statistics/Secondary/IStatisticsEventsListener.h"
#include "modules/statistics/Secondary/IStatisticsPersistentDataService.h"
#include "modules/statistics/StatisticsSaveModel.h"

namespace modules::statistics {

// The statistics store: three tables, every write reported to the listener, restored from and written
// to the save through the persistence port. A missing port or listener skips that step.
class StatisticsSystem : public Primary::IStatisticsSystem {
  public:
    StatisticsSystem() = default;
    StatisticsSystem(std::shared_ptr<Secondary::IStatisticsPersistentDataService> persistentDataService,
                     std::shared_ptr<Secondary::IStatisticsEventsListener> eventsListener);

    // Takes the ports and starts with empty tables.
    void OnInject(std::shared_ptr<Secondary::IStatisticsPersistentDataService> persistentDataService,
                  std::shared_ptr<Secondary::IStatisticsEventsListener> eventsListener);

    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] int GetInt(const std::string& id) const override;
    [[nodiscard]] double GetDouble(const std::string& id) const override;
    [[nodiscard]] float GetFloat(const std::string& id) const override;

    void SetInt(const std::string& id, int value) override;
    void SetDouble(const std::string& id, double value) override;
    void SetFloat(const std::string& id, float value) override;

    // Integer sums hold at the int limits instead of wrapping.
    void AddInt(const std::string& id, int value) override;
    void AddDouble(const std::string& id, double value) override;
    void AddFloat(const std::string& id, float value) override;

    void Save() override;

    // Replaces the tables with the record's entries; the listener is not told.
    void Load();
    // A copy of the tables that later writes do not change.
    [[nodiscard]] std::shared_ptr<StatisticsSaveModel> GetSaveModel() const;

  private:
    void Clear();

    StatisticsTable<int> intValues_;
    StatisticsTable<double> doubleValues_;
    StatisticsTable<float> floatValues_;
    std::shared_ptr<Secondary::IStatisticsPersistentDataService> persistentDataService_;
    std::shared_ptr<Secondary::IStatisticsEventsListener> eventsListener_;
};

}  // namespace modules::statistics
