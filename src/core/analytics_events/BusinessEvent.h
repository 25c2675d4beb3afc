/*
 * Holds one purchase as a read-only record, filled in a single constructor call and copied by
 * Clone.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "core/analytics_events/IEvent.h"

namespace core::analytics_events {

// A store purchase.
class BusinessEvent : public Event<BusinessEvent> {
  public:
    // Five optional texts follow the price side by side, so swapped arguments still compile; check
    // the order at each call.
    BusinessEvent(std::optional<std::string> itemType, std::optional<std::string> itemId, float price,
                  std::optional<std::string> priceString, std::optional<std::string> currency,
                  std::optional<std::string> screen, std::optional<std::string> receipt,
                  std::optional<std::string> signature)
        : ItemType(std::move(itemType)),
          ItemId(std::move(itemId)),
          Price(price),
          PriceString(std::move(priceString)),
          Currency(std::move(currency)),
          Screen(std::move(screen)),
          Receipt(std::move(receipt)),
          Signature(std::move(signature)) {}

    // Const members leave the record copy-constructible, which Clone needs, but not assignable.
    const std::optional<std::string> ItemType;
    const std::optional<std::string> ItemId;
    // Neither Price nor PriceString is derived from the other; both are stored as given.
    const float Price;
    const std::optional<std::string> PriceString;
    const std::optional<std::string> Currency;
    const std::optional<std::string> Screen;
    const std::optional<std::string> Receipt;
    const std::optional<std::string> Signature;
};

}  // namespace core::analytics_events
