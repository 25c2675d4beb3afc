#pragma once

#include <string>

namespace core {

// The player's named statistics, read and increased by id.
class IStatisticsProvider {
  public:
    virtual ~IStatisticsProvider() = default;
    virtual void AddProgress(const std::string& id, int amount) = 0;
    [[nodiscard]] virtual int GetProgressValue(const std::string& id, int defaultvalue = 0) = 0;
    // The same as GetProgressMessage.
    [[nodiscard]] virtual std::string GetProgressValueAsString(const std::string& statisticId,
                                                               const std::string& defaultvalue = "none") = 0;
    [[nodiscard]] virtual std::string GetProgressMessage(const std::string& id,
                                                         const std::string& defaultvalue = "none") = 0;
};

}  // namespace core
