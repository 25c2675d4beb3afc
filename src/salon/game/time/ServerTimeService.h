#pragma once

#include <memory>

#include "modules/time/Secondary/IServerTimeService.h"

namespace data::server {
class ServerTimeController;
}

namespace salon::game::time {

// The game clock's real time: the server clock, hence every save timestamp and offline computation.
class ServerTimeService final : public modules::time::Secondary::IServerTimeService {
  public:
    explicit ServerTimeService(std::shared_ptr<const data::server::ServerTimeController> serverTime)
        : serverTime_(std::move(serverTime)) {}

    // Whole Unix seconds; 0 without a server clock.
    [[nodiscard]] int ServerTimeStamp() const override;

  private:
    std::shared_ptr<const data::server::ServerTimeController> serverTime_;
};

}  // namespace salon::game::time
