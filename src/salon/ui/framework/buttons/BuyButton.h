#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <utility>

#include "core/ui/ButtonBase.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/ui/Text.h"

namespace platform {
class Localization;
}
namespace core {
class IColorLibrary;
}
namespace salon::rules {
class ICurrencyService;
}

namespace salon::ui::framework {

// A price button: it shows a price in money or gems and is interactable exactly while the player can
// afford it; the price label takes the colour library's available or unavailable colour of its currency.
// Screens call Refresh after every currency change.
class BuyButton : public platform::Cloneable<BuyButton, core::ui::ButtonBase> {
  public:
    enum class eCurrencyType { MONEY = 0, GEMS = 1 };

    static constexpr const char* kMoneyAvailable = "money_available";
    static constexpr const char* kMoneyUnavailable = "money_unavailable";
    static constexpr const char* kGemsAvailable = "gems_available";
    static constexpr const char* kGemsUnavailable = "gems_unavailable";

    eCurrencyType currencyType = eCurrencyType::MONEY;

    double Value() const { return value_; }
    // Stores and shows the price in the readable money format, then sets the interactable state.
    void SetValue(float value);
    // MONEY: price <= the money owned; GEMS: price <= the gems owned. False without a currency service.
    bool HasEnoughCurrency(double price) const;
    // Recomputes affordability; the interactable state is set only when it changes.
    void Refresh();

    void Inject(platform::DiContainer& container) override;
    static constexpr std::string_view kTypeName = "BuyButton";
    template <class V>
    void Describe(V& v) {
        core::ui::ButtonBase::Describe(v);
        v("_valueLabel", valueLabel_);
        v("currencyType", currencyType);
    }

  protected:
    void OnInteractableSet() override;
    // The readable money text of `value` (the plain number without localisation tables).
    std::string ReadableMoney(double value) const;
    // The colour library's colour for the price label in the current state and currency.
    platform::Color PriceColor() const;

    platform::Ref<platform::ui::Text> valueLabel_;
    std::shared_ptr<core::IColorLibrary> colorLibrary_;
    std::shared_ptr<rules::ICurrencyService> currencyService_;
    std::shared_ptr<platform::Localization> localization_;

  private:
    double value_ = 0;
};

constexpr auto JsonEnumNames(BuyButton::eCurrencyType) {
    return std::to_array<std::pair<BuyButton::eCurrencyType, std::string_view>>(
        {{BuyButton::eCurrencyType::MONEY, "MONEY"}, {BuyButton::eCurrencyType::GEMS, "GEMS"}});
}

}  // namespace salon::ui::framework
