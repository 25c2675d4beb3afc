#pragma once

#include <functional>
#include <string>

#include "modules/currency/Secondary/IPremiumCurrencyEventsListener.h"

namespace salon::game::economy {

// The server's answer to a gems spend: the loading popup goes, and once it is hidden the header's gems
// and the top menu (on success) or the purchase error popup (on failure) follow.
class PremiumCurrencyEventsListener final
    : public modules::currency::Secondary::IPremiumCurrencyEventsListener {
  public:
    static constexpr const char* ERROR_TITLE_KEY = "UI_CONNECTION_ERROR_TITLE";
    static constexpr const char* ERROR_DESCRIPTION_KEY = "UI_PURCHASE_ERROR";
    static constexpr const char* ERROR_BUTTON_KEY = "UI_RETURN";
    static constexpr const char* TEXT_SHEET = "UI";

    struct Ports {
        // The screens, each skipped while empty until the UI is in the build. Without a loading popup the
        // follow-up runs at once.
        std::function<void(std::function<void()> onHidden)> hideLoadingPopup;
        std::function<void()> refreshHeaderGems;
        // The top menu of the stack, when a menu is open, hears OnGemsSpendSuccess.
        std::function<void()> notifyTopMenuGemsSpent;
        std::function<void(const std::string& titleKey, const std::string& descriptionKey,
                           const std::string& buttonKey, const std::string& sheet)>
            showErrorPopup;
    };

    PremiumCurrencyEventsListener() = default;
    explicit PremiumCurrencyEventsListener(Ports ports) : ports_(std::move(ports)) {}

    void OnGemsSpent(int delta, int total, const std::string& currencyType) override;
    void OnGemsSpentError(int total, const std::string& currencyType) override;

  private:
    void AfterLoadingPopup(std::function<void()> next);

    Ports ports_;
};

}  // namespace salon::game::economy
