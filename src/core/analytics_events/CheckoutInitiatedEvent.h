/*
 * Holds the item, price and currency of a checkout that begins, read-only once built.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "core/analytics_events/IEvent.h"

namespace core::analytics_events {

// The start of a store checkout; payment information always counts as available.
class CheckoutInitiatedEvent : public Event<CheckoutInitiatedEvent> {
  public:
    // An absent item type, id or currency stays none and does not become an empty text.
    CheckoutInitiatedEvent(std::optional<std::string> newItemType, std::optional<std::string> newItemId,
                           float newPrice, std::optional<std::string> newCurrency)
        : itemType(std::move(newItemType)),
          itemId(std::move(newItemId)),
          price(newPrice),
          currency(std::move(newCurrency)) {}

    const std::optional<std::string> itemType;
    const std::optional<std::string> itemId;
    const float price;
    const std::optional<std::string> currency;
    // Set by its initializer, with no constructor parameter to change it.
    const bool isPaymentInfoAvailable = true;
};

}  // namespace core::analytics_events
