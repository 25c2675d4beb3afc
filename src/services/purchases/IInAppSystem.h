/*
 * Sets the contract for real-money purchases, in which both Purchase overloads run the same flow
 * and differ in what the final callback receives.
 */
#pragma once

#include <memory>
#include <string>

#include "data/records/sales/InAppStaticModel.h"
#include "services/purchases/PURCHASE_RESULT.h"

namespace services::purchases {

// One store purchase at a time, redeemed and verified at the game server.
class IInAppSystem {
  public:
    virtual ~IInAppSystem() = default;
    [[nodiscard]] virtual std::shared_ptr<data::records::sales::InAppStaticModel> InApp() const = 0;
    [[nodiscard]] virtual PURCHASE_RESULT LastPurchaseResult() const = 0;
    virtual void Purchase(std::shared_ptr<data::records::sales::InAppStaticModel> inApp,
                          const std::string& context, OnPurchase purchaseFinishedAction) = 0;
    // Ends with the call object; InAppSystem sets its `result` to -1 for a cancelled store
    // purchase and -2 for an unavailable store.
    virtual void Purchase(std::shared_ptr<data::records::sales::InAppStaticModel> inApp,
                          const std::string& context, OnPurchaseEnds onPurchaseEnds) = 0;
};

}  // namespace services::purchases
