#pragma once

#include <string>

#include "platform/localization/LanguageCode.h"

namespace services::purchases {

// One store product as the store reports it.
class NativeInApp {
  public:
    NativeInApp() = default;
    NativeInApp(std::string sku, std::string title, std::string description, std::string price,
                std::string currencySymbol, std::string currencyCode, float priceValue);

    void SetData(std::string sku, std::string title, std::string description, std::string price,
                 std::string currencySymbol, std::string currencyCode, float priceValue);

    // On a Japanese device the price value written as yen ("¥1,200"); otherwise the store's price text.
    [[nodiscard]] std::string price() const;
    [[nodiscard]] const std::string& priceText() const { return price_; }

    std::string sku;
    std::string title;
    std::string description;
    std::string currencySymbol;  // always empty when filled from the store
    std::string currencyCode;    // ISO 4217
    float priceValue = 0.0f;
    // The device's language, which decides how `price` is written.
    platform::LanguageCode deviceLanguage = platform::LanguageCode::EN;

  private:
    std::string price_;
};

}  // namespace services::purchases
