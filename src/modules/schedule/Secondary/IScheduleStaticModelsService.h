#pragma once

#include <memory>
#include <string>
#include <vector>

#include "modules/schedule/ScheduleStaticModel.h"

namespace modules::schedule::Secondary {

// The schedule records of the static game data.
class IScheduleStaticModelsService {
  public:
    virtual ~IScheduleStaticModelsService() = default;
    [[nodiscard]] virtual std::vector<std::string> ScheduleIds() const = 0;
    [[nodiscard]] virtual std::shared_ptr<const ScheduleStaticModel> FindScheduleStaticModel(
        const std::string& id) const = 0;
    // The first record of that type, or none.
    [[nodiscard]] virtual std::shared_ptr<const ScheduleStaticModel> FromType(
        const std::string& type) const = 0;
};

}  // namespace modules::schedule::Secondary
