#pragma once

#include <functional>
#include <string>

namespace salon::game::root {
class IResourcesEffectsService;
}
namespace salon::rules {
class ICurrencyService;
}

namespace salon::ui::framework {

// Money a screen hands out: it flies from the canvas centre to the header and is credited on arrival,
// then `onArrived` runs. Without the effects it is credited at once through `currency` (a warning names
// `what`), and `onArrived` runs at once.
class MoneyFlyIn {
  public:
    static constexpr const char* kItemType = "Money";

    static void Fly(game::root::IResourcesEffectsService* effects, rules::ICurrencyService* currency,
                    double amount, const std::string& what, std::function<void()> onArrived = {});
};

}  // namespace salon::ui::framework
