/*
 * Fills the record of a store product and decides how its price is shown. The constructor goes
 * through SetData, so both ways of filling it store the same seven values. deviceLanguage is not
 * among them and has to be set separately before price() is read.
 */
#include "services/purchases/NativeInApp.h"

#include <utility>

#include "core/formatting/NumberFormatting.h"
#include "platform/localization/CultureInfo.h"

namespace services::purchases {

NativeInApp::NativeInApp(std::string sku, std::string title, std::string description, std::string price,
                         std::string currencySymbol, std::string currencyCode, float priceValue) {
    SetData(std::move(sku), std::move(title), std::move(description), std::move(price),
            std::move(currencySymbol), std::move(currencyCode), priceValue);
}

void NativeInApp::SetData(std::string newSku, std::string newTitle, std::string newDescription,
                          std::string newPrice, std::string newCurrencySymbol, std::string newCurrencyCode,
                          float newPriceValue) {
    sku = std::move(newSku);
    title = std::move(newTitle);
    description = std::move(newDescription);
    price_ = std::move(newPrice);
    currencySymbol = std::move(newCurrencySymbol);
    currencyCode = std::move(newCurrencyCode);
    priceValue = newPriceValue;
}

std::string NativeInApp::price() const {
    // Outside Japanese the stored text is returned untouched, and priceValue plays no part.
    if (deviceLanguage != platform::LanguageCode::JA) return price_;
    // Yen are written without decimals; the culture's full-width sign gives way to "¥".
    const auto* japan = platform::CultureInfo::Find("ja-JP");
    // If the culture is not found, the invariant format still gives a number, so a null is never
    // dereferenced.
    const auto& format = japan ? japan->numberFormat : platform::CultureInfo::Invariant().numberFormat;
    return "\u00A5" + core::NumberFormatting::Format(priceValue, "N0", format);
}

}  // namespace services::purchases
