#pragma once

#include <memory>

#include "modules/away/Secondary/IAwayTimeService.h"

namespace data::save {
class ISaveService;
}
namespace modules::time::Primary {
class ITimeService;
}
namespace modules::managers::Primary {
class IManagerService;
}
namespace salon::game {
class VeskoGameStaticModel;
}

namespace salon::game::away {

// The away module's clock: the server clock, the last save of the salon as the start, and the paid limit
// of the configured base hours plus the offline managers' hours (rounded half to even).
class AwayTimeService : public modules::away::Secondary::IAwayTimeService {
  public:
    static constexpr const char* kOfflineManagerType = "Offline";
    static constexpr int kSecondsInHour = 3600;

    struct Ports {
        std::shared_ptr<modules::time::Primary::ITimeService> timeService;
        std::shared_ptr<data::save::ISaveService> saveService;
        std::shared_ptr<const VeskoGameStaticModel> staticModel;
        std::shared_ptr<modules::managers::Primary::IManagerService> managerService;
    };

    explicit AwayTimeService(Ports ports) : ports_(std::move(ports)) {}

    [[nodiscard]] int GetCurrentTime() override;
    // The time of the last save made while the current city was loaded; the record's own timestamp
    // without a record of that city, 0 without a record.
    [[nodiscard]] int CalculateTimeAwayStartTime() override;
    // In seconds; the base hours are 0 without a configuration record.
    [[nodiscard]] int CalculateTimeAwayLimit() override;
    [[nodiscard]] bool HasUnlimitedTime() override { return false; }

  private:
    Ports ports_;
};

}  // namespace salon::game::away
