#pragma once

#include <string>

#include "services/purchases/NativeInApp.h"

namespace salon::rules {

// The shop's products named by their in-app record id, answered through the store by their sku.
class IShopService {
  public:
    virtual ~IShopService() = default;
    [[nodiscard]] virtual bool HasPurchasedInApp(const std::string& staticId) const = 0;
    [[nodiscard]] virtual bool IsAvailableInApp(const std::string& staticId) const = 0;
    // The loaded store product behind the record; null when the store did not load it.
    [[nodiscard]] virtual const services::purchases::NativeInApp* FindNativeInApp(
        const std::string& staticId) const = 0;
};

}  // namespace salon::rules
