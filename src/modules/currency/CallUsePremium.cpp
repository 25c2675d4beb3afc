#include "modules/currency/CallUsePremium.h"

#include "core/json/IJsonSystemJson.h"
#include "data/server/LiveModelJson.h"
#include "platform/di/DiContainer.h"

SALON_CALL_REPLY_UNIT(modules::currency::CallUsePremium);

namespace modules::currency {

void CallUsePremium::Inject(platform::DiContainer& container) {
    ReplyBase::Inject(container);
    player = container.TryResolve<data::account::UserModel>();
}

// g++ 12 at -O2 reports the moved std::variant inside the typed parameter as maybe uninitialized: a known
// false positive of that compiler's variant move.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
void CallUsePremium::set_amount(int amount) { AddParameter("amount", amount); }
#pragma GCC diagnostic pop

}  // namespace modules::currency
