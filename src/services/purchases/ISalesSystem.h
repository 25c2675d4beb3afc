#pragma once

#include <functional>
#include <string>

namespace data::calls {
class CallPurchaseSale;
}

namespace services::purchases {

// The player's server sales: refreshed from the server, kept in the sales warehouse, bought through the
// store and redeemed at the server.
class ISalesSystem {
  public:
    virtual ~ISalesSystem() = default;
    virtual void Purchase(const std::string& id,
                          std::function<void(data::calls::CallPurchaseSale&)> onSuccess,
                          std::function<void()> onFailure) = 0;
    virtual void Refresh(std::function<void()> onSuccess, std::function<void()> onFailure) = 0;
    virtual void RefreshWarehouses() = 0;
};

}  // namespace services::purchases
