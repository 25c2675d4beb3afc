#pragma once

#include <string>

namespace modules::statistics::Secondary {

// Hears every write, with the value stored after it.
class IStatisticsEventsListener {
  public:
    virtual ~IStatisticsEventsListener() = default;
    virtual void OnStatisticIntValueChanged(const std::string& id, int value) = 0;
    virtual void OnStatisticDoubleValueChanged(const std::string& id, double value) = 0;
    virtual void OnStatisticFloatValueChanged(const std::string& id, float value) = 0;
};

}  // namespace modules::statistics::Secondary
