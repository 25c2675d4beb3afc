#include "modules/currency/CallUsePremium.h"

#include "platform/di/DiContainer.h"

namespace modules::currency {

void CallUsePremium::Inject(platform::DiContainer& container) {
    CallSessionBinded::Inject(container);
    player = container.TryResolve<data::account::UserModel>();
}

}  // namespace modules::currency
