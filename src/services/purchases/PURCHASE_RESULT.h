#pragma once

#include <functional>

namespace data::calls {
class CallInApp;
class CallInGame;
}  // namespace data::calls

namespace services::purchases {

// The outcome of a purchase, shared by store purchases, in-game purchases, server sales and the shop.
enum class PURCHASE_RESULT : int {
    ERROR = 0,
    IN_PROCESS = 1,
    SUCCESS = 2,
    CANCEL = 3,
    PURCHASING_UNAVAILABLE = 4
};

using OnPurchase = std::function<void(PURCHASE_RESULT result)>;
// The finished server call of a store purchase, or one never sent that only carries a result code:
// 1 success, 2 error, -1 cancelled, -2 purchasing unavailable, 0 the call failed before a result arrived.
using OnPurchaseEnds = std::function<void(data::calls::CallInApp& call)>;
using OnInGamePurchaseEnds = std::function<void(data::calls::CallInGame& call)>;

}  // namespace services::purchases
