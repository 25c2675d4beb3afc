#pragma once

#include <string>

namespace services::analytics {

// The name of the funnel the server put the player in.
class IFunnelSystem {
  public:
    virtual ~IFunnelSystem() = default;
    [[nodiscard]] virtual bool HasFunnel() const = 0;
    // The funnel's name; empty without a funnel.
    [[nodiscard]] virtual std::string FunnelId() const = 0;
};

}  // namespace services::analytics
