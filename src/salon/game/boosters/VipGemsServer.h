#pragma once

#include <memory>

#include "salon/game/boosters/IVipGemsServer.h"

namespace data::server {
class CallFactory;
}

namespace salon::game::boosters {

// The drone gems over the game server's calls; without a call factory both fail at once.
class VipGemsServer final : public IVipGemsServer {
  public:
    explicit VipGemsServer(std::shared_ptr<data::server::CallFactory> callFactory)
        : callFactory_(std::move(callFactory)) {}

    void CalculateVipGems(std::function<void(int prizeGems)> onSuccess,
                          std::function<void()> onFail) override;
    void ClaimVipGems(std::function<void()> onSuccess, std::function<void()> onFail) override;

  private:
    std::shared_ptr<data::server::CallFactory> callFactory_;
};

}  // namespace salon::game::boosters
