/*
 * Holds the state of one in-game purchase: the offer, its context, the last result and a callback
 * slot for each Purchase overload are single fields that both overloads share. A new object
 * reports ERROR, and Initialize changes that to SUCCESS, so it has to run before the first
 * purchase. Because the class hands out shared pointers to itself, it has to be owned by a
 * std::shared_ptr before shared_from_this is used.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/di/Lifecycle.h"
#include "services/purchases/IInGameSystem.h"

namespace core::analytics_events {
class IAnalyticsProvider;
}
namespace data::server {
class CallFactory;
}
namespace platform {
class DiContainer;
}

namespace services::purchases {

// Sends "Buy/InGame"; the server checks the offer and moves the resources, the client reports the
// exchange to analytics and tells the caller.
class InGameSystem : public IInGameSystem,
                     public platform::IInitializable,
                     public std::enable_shared_from_this<InGameSystem> {
  public:
    // Leaves analytics and the call factory null.
    InGameSystem() = default;
    InGameSystem(std::shared_ptr<core::analytics_events::IAnalyticsProvider> analytics,
                 std::shared_ptr<data::server::CallFactory> callFactory)
        : analytics_(std::move(analytics)), callFactory_(std::move(callFactory)) {}

    void Inject(platform::DiContainer& container);
    // Lets a purchase start.
    void Initialize() override { lastPurchaseResult_ = PURCHASE_RESULT::SUCCESS; }

    // Null on a new object; the caller shares ownership of the offer.
    [[nodiscard]] std::shared_ptr<data::gamedata::InGameStaticModel> InGame() const override {
        return inGame_;
    }
    [[nodiscard]] PURCHASE_RESULT LastPurchaseResult() const override { return lastPurchaseResult_; }
    void Purchase(std::shared_ptr<data::gamedata::InGameStaticModel> inGame, const std::string& context,
                  OnPurchase purchaseFinishedAction) override;
    void Purchase(std::shared_ptr<data::gamedata::InGameStaticModel> inGame, const std::string& context,
                  OnInGamePurchaseEnds onPurchaseEnds) override;

  private:
    void Send();
    void SendAnalytics();

    std::shared_ptr<core::analytics_events::IAnalyticsProvider> analytics_;
    std::shared_ptr<data::server::CallFactory> callFactory_;
    std::shared_ptr<data::gamedata::InGameStaticModel> inGame_;
    // Before Initialize runs, a fresh object reads the same as one whose purchase failed.
    PURCHASE_RESULT lastPurchaseResult_ = PURCHASE_RESULT::ERROR;
    std::string context_;
    OnPurchase purchaseFinished_;
    OnInGamePurchaseEnds purchaseEnds_;
};

}  // namespace services::purchases
