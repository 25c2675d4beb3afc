#pragma once

#include <functional>
#include <memory>
#include <string>

#include "modules/currency/Secondary/ICurrencyEventListener.h"

namespace salon::rules {
class IStorySystem;
class IStylesSystem;
}  // namespace salon::rules

namespace salon::game::economy {

// The salon's side of every currency change: the header and the open screens show the new balances, and
// more reputation may unlock stories and styles.
class CurrencyEventsListener final : public modules::currency::Secondary::ICurrencyEventListener {
  public:
    static constexpr const char* REPUTATION_TYPE = "Reputation";

    struct Ports {
        // Held weakly: the styles reach the currency through their controllers, so a strong hold is a cycle.
        std::weak_ptr<rules::IStorySystem> storySystem;
        std::weak_ptr<rules::IStylesSystem> stylesSystem;
        // The screens of the game's UI, each skipped while empty until the UI is in the build: the header,
        // the open furniture-style, styles and upgrades screens, and the main menu's upgradeable widget.
        std::function<void()> refreshHeader;
        std::function<void()> refreshOpenScreens;
        std::function<void()> refreshUpgradeableWidget;
    };

    explicit CurrencyEventsListener(Ports ports) : ports_(std::move(ports)) {}

    void OnAmountAdded(double delta, double total, const std::string& currencyType,
                       const std::string& tag) override;
    void OnAmountSpent(double delta, double total, const std::string& currencyType,
                       const std::string& tag) override;

  private:
    static void Call(const std::function<void()>& step) {
        if (step) step();
    }

    Ports ports_;
};

}  // namespace salon::game::economy
