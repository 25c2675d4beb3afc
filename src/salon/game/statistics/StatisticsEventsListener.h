#pragma once

#include <string>

#include "modules/statistics/Secondary/IStatisticsEventsListener.h"

namespace salon::game::statistics {

// Writes each change through the game's logging facade, which is silent outside development tools.
class StatisticsEventsListener final : public modules::statistics::Secondary::IStatisticsEventsListener {
  public:
    void OnStatisticIntValueChanged(const std::string& id, int value) override;
    void OnStatisticDoubleValueChanged(const std::string& id, double value) override;
    void OnStatisticFloatValueChanged(const std::string& id, float value) override;
};

}  // namespace salon::game::statistics
