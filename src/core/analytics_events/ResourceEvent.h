/*
 * Holds one change of a resource, with its direction kept apart from its amount.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "core/analytics_events/IEvent.h"

namespace core::analytics_events {

// A change of a resource (currency) amount.
class ResourceEvent : public Event<ResourceEvent> {
  public:
    // The direction is stated by the caller and not derived from the sign of the amount.
    enum class EType : int { Addition = 0, Substraction = 1 };

    // The amount is stored as given: Substraction with 50 keeps 50, and no sign is applied or
    // checked.
    ResourceEvent(EType eType, std::optional<std::string> itemType, std::optional<std::string> itemId,
                  int resourceAmount, std::optional<std::string> resourceType)
        : OperationType(eType),
          ItemType(std::move(itemType)),
          ItemId(std::move(itemId)),
          ResourceAmount(resourceAmount),
          ResourceType(std::move(resourceType)) {}

    const EType OperationType;
    const std::optional<std::string> ItemType;
    const std::optional<std::string> ItemId;
    const int ResourceAmount;
    const std::optional<std::string> ResourceType;
};

}  // namespace core::analytics_events
