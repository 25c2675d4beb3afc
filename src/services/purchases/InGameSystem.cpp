/*
 * Buys an in-game offer with a single server call and reports the exchange to analytics. Both
 * Purchase overloads store the offer, the context and their own callback, clear the other one, and
 * hand over to Send. lastPurchaseResult_ serves as the lock, held at IN_PROCESS from Send until
 * the reply or a local failure.
 */
#include "services/purchases/InGameSystem.h"

#include <utility>

#include "core/analytics_events/DesignEvent.h"
#include "core/analytics_events/IAnalyticsProvider.h"
#include "core/analytics_events/ResourceEvent.h"
#include "data/calls/CallInGame.h"
#include "data/server/CallFactory.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"

namespace services::purchases {

namespace ae = core::analytics_events;

void InGameSystem::Inject(platform::DiContainer& container) {
    analytics_ = container.TryResolve<ae::IAnalyticsProvider>();
    callFactory_ = container.TryResolve<data::server::CallFactory>();
}

void InGameSystem::Purchase(std::shared_ptr<data::gamedata::InGameStaticModel> inGame,
                            const std::string& context, OnPurchase purchaseFinishedAction) {
    // Returns before anything is stored, so the running purchase keeps its offer, context and
    // callback; the refused caller gets no answer.
    if (lastPurchaseResult_ == PURCHASE_RESULT::IN_PROCESS) return;
    purchaseFinished_ = std::move(purchaseFinishedAction);
    purchaseEnds_ = nullptr;
    context_ = context;
    inGame_ = std::move(inGame);
    Send();
}

void InGameSystem::Purchase(std::shared_ptr<data::gamedata::InGameStaticModel> inGame,
                            const std::string& context, OnInGamePurchaseEnds onPurchaseEnds) {
    if (lastPurchaseResult_ == PURCHASE_RESULT::IN_PROCESS) return;
    purchaseEnds_ = std::move(onPurchaseEnds);
    purchaseFinished_ = nullptr;
    context_ = context;
    inGame_ = std::move(inGame);
    Send();
}

void InGameSystem::Send() {
    // Set before the call goes out, so that a reply arriving within Call is not overwritten.
    lastPurchaseResult_ = PURCHASE_RESULT::IN_PROCESS;
    auto call = callFactory_ ? callFactory_->Create<data::calls::CallInGame>() : nullptr;
    if (!call || !inGame_) {
        // Nothing can be sent: the purchase fails as a failed call would.
        platform::Log::Error("#InGame# The in-game purchase cannot be sent");
        lastPurchaseResult_ = PURCHASE_RESULT::ERROR;
        if (const auto callback = purchaseFinished_) callback(PURCHASE_RESULT::ERROR);
        if (const auto callback = purchaseEnds_) {
            // A default-made call stands in for the reply. It lives on the stack, so the callback
            // must not keep a reference to it.
            data::calls::CallInGame unsent;
            callback(unsent);
        }
        return;
    }
    call->SetInGame(inGame_->id.value_or(""));
    // Weak, so a waiting call does not keep this system alive; a reply that comes after its end is
    // dropped.
    const std::weak_ptr<InGameSystem> alive = weak_from_this();
    call->Call(
        [this, alive](data::server::CallBase& base) {
            if (alive.expired()) return;
            lastPurchaseResult_ = PURCHASE_RESULT::SUCCESS;
            // Runs before the callbacks, which may start another purchase and so change inGame_
            // and context_.
            SendAnalytics();
            if (const auto callback = purchaseFinished_) callback(PURCHASE_RESULT::SUCCESS);
            if (const auto callback = purchaseEnds_) callback(static_cast<data::calls::CallInGame&>(base));
        },
        [this, alive](data::server::CallBase& base) {
            if (alive.expired()) return;
            lastPurchaseResult_ = PURCHASE_RESULT::ERROR;
            if (const auto callback = purchaseFinished_) callback(PURCHASE_RESULT::ERROR);
            if (const auto callback = purchaseEnds_) callback(static_cast<data::calls::CallInGame&>(base));
        });
}

void InGameSystem::SendAnalytics() {
    if (!analytics_ || !inGame_) return;
    const std::string id = inGame_->id.value_or("");
    analytics_->SendEvent(ae::DesignEvent(id, std::map<std::string, std::string>{},
                                          std::vector<std::string>{context_, "InGame"}));
    // An exchange gives two events: paying 10 for 500 sends a Substraction of 10 of one resource,
    // then an Addition of 500 of the other.
    analytics_->SendEvent(ae::ResourceEvent(ae::ResourceEvent::EType::Substraction, context_, id,
                                            inGame_->amount, inGame_->resource));
    analytics_->SendEvent(ae::ResourceEvent(ae::ResourceEvent::EType::Addition, context_, id,
                                            inGame_->amount_result, inGame_->result_resource));
}

}  // namespace services::purchases
