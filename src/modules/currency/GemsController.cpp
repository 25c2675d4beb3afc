/*
 * Reads the gems balance from the shared account record and sends spends to the server as calls. A
 * spend ends in one of two callbacks, which read the balance again and tell the listener; no
 * balance is written here.
 */
#include "modules/currency/GemsController.h"

#include <cstdint>
#include <utility>

#include "modules/currency/CallUsePremium.h"
#include "platform/log/Log.h"

namespace modules::currency {

namespace {

// A missing account record and a missing gems resource both read as 0, so callers need no check of
// their own.
int GemsOf(const data::account::UserModel* user) {
    if (!user) return 0;
    const auto found = user->resources.find(GemsController::kCurrencyType);
    return found == user->resources.end() ? 0 : found->second.Value();
}

constexpr const char* kSpendFailed = "Currency premium resource provider response failed";

}  // namespace

GemsController::GemsController(
    std::shared_ptr<data::account::UserModel> userModel,
    std::shared_ptr<data::server::CallFactory> callFactory,
    std::shared_ptr<Secondary::IPremiumCurrencyEventsListener> currencyEventListener)
    : userModel_(std::move(userModel)),
      callFactory_(std::move(callFactory)),
      currencyEventListener_(std::move(currencyEventListener)) {}

// Subtracting in 64 bits keeps extreme ints from overflowing. A balance of 10 affords a price of
// 10, since 0 is enough.
bool GemsController::CanAffordPremiumPrice(int amount) const {
    return std::int64_t{GetPremiumAmount()} - amount >= 0;
}

int GemsController::GetPremiumAmount() const { return GemsOf(userModel_.get()); }

void GemsController::SpendPremiumCurrency(int amount) {
    // A missing factory and a null call end in the same branch, where the listener is told before
    // this method returns.
    auto call = callFactory_ ? callFactory_->Create<CallUsePremium>() : nullptr;
    if (!call) {
        // Nothing can reach the server: answer as a failed spend so the game does not wait for one.
        if (currencyEventListener_)
            currencyEventListener_->OnGemsSpentError(GetPremiumAmount(), currencyType_);
        platform::Log::Error(kSpendFailed);
        return;
    }
    // The amount has to be in the call before it is sent.
    call->set_amount(amount);
    // The answer may come after this controller is gone: the callbacks hold what they need.
    auto onOk = [user = userModel_, listener = currencyEventListener_, amount](data::server::CallBase&) {
        // The balance is read when the reply is handled, not when the spend was sent. The static
        // kCurrencyType stands in for currencyType_, which would need a captured this.
        if (listener) listener->OnGemsSpent(amount, GemsOf(user.get()), kCurrencyType);
    };
    auto onFail = [user = userModel_, listener = currencyEventListener_](data::server::CallBase&) {
        if (listener) listener->OnGemsSpentError(GemsOf(user.get()), kCurrencyType);
        platform::Log::Error(kSpendFailed);
    };
    call->Call(std::move(onOk), std::move(onFail));
}

}  // namespace modules::currency
