#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/analytics_events/IEvent.h"

namespace core::analytics_events {

// A named game-design event with optional parameters, categories and value. Absent parameters and
// categories stay none (not empty collections).
class DesignEvent : public Event<DesignEvent> {
  public:
    DesignEvent(std::optional<std::string> name,
                std::optional<std::map<std::string, std::string>> parameters = std::nullopt,
                std::optional<std::vector<std::string>> categories = std::nullopt,
                std::optional<float> value = std::nullopt)
        : Name(std::move(name)),
          Value(value),
          Parameters(std::move(parameters)),
          Categories(std::move(categories)) {}

    const std::optional<std::string> Name;
    const std::optional<float> Value;
    const std::optional<std::map<std::string, std::string>> Parameters;
    const std::optional<std::vector<std::string>> Categories;
};

}  // namespace core::analytics_events
