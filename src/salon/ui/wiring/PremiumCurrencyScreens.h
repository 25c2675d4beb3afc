#pragma once

#include <memory>

#include "platform/objects/Ref.h"
#include "salon/game/economy/PremiumCurrencyEventsListener.h"

namespace platform {
class Localization;
}
namespace salon::ui::framework {
class VeskoUISystem;
}

namespace salon::ui {

// The screens the premium-currency listener reaches after a gems spend: the loading popup, the header's
// gems, the top menu and the error popup (its texts looked up in `localization`, the keys without it), all
// through the UI system as it is at the time of the answer.
[[nodiscard]] game::economy::PremiumCurrencyEventsListener::Ports PremiumCurrencyScreens(
    platform::Ref<framework::VeskoUISystem> uiSystem,
    std::shared_ptr<const platform::Localization> localization);

}  // namespace salon::ui
