#pragma once

#include <memory>

#include "data/account/UserModel.h"
#include "services/analytics/FunnelSettings.h"
#include "services/analytics/IFunnelSystem.h"

namespace services::analytics {

// Reads the account's funnel index on every call, so a funnel changed by a server reply shows at once.
class FunnelSystem final : public IFunnelSystem {
  public:
    FunnelSystem(std::shared_ptr<const FunnelSettings> settings,
                 std::shared_ptr<const data::account::UserModel> user)
        : settings_(std::move(settings)), user_(std::move(user)) {}

    [[nodiscard]] bool HasFunnel() const override;
    [[nodiscard]] std::string FunnelId() const override;

  private:
    std::shared_ptr<const FunnelSettings> settings_;
    std::shared_ptr<const data::account::UserModel> user_;
};

}  // namespace services::analytics
