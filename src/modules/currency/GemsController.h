#pragma once

#include <memory>
#include <string>

#include "data/account/UserModel.h"
#include "data/server/CallFactory.h"
#include "modules/currency/Primary/IPremiumCurrencyController.h"
#include "modules/currency/Secondary/IPremiumCurrencyEventsListener.h"

namespace modules::currency {

// The gems of the live account record, spent through the server. The controller never changes the
// balance itself: only the server's reply does, so a refused spend leaves it as it was.
class GemsController : public Primary::IPremiumCurrencyController {
  public:
    static constexpr const char* kCurrencyType = "gems";

    GemsController(std::shared_ptr<data::account::UserModel> userModel,
                   std::shared_ptr<data::server::CallFactory> callFactory,
                   std::shared_ptr<Secondary::IPremiumCurrencyEventsListener> currencyEventListener);

    [[nodiscard]] const std::string& CurrencyType() const override { return currencyType_; }
    [[nodiscard]] bool CanAffordPremiumPrice(int amount) const override;
    // 0 while the account record has no gems resource.
    [[nodiscard]] int GetPremiumAmount() const override;
    void SpendPremiumCurrency(int amount) override;

  private:
    std::string currencyType_ = kCurrencyType;
    std::shared_ptr<data::account::UserModel> userModel_;
    std::shared_ptr<data::server::CallFactory> callFactory_;
    std::shared_ptr<Secondary::IPremiumCurrencyEventsListener> currencyEventListener_;
};

}  // namespace modules::currency
