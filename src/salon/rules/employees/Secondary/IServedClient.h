#pragma once

#include <optional>

#include "salon/rules/styles/StyleEnums.h"

namespace salon::rules::Secondary {

// The client an employee serves, as the employees see it; the client controller is the one.
class IServedClient {
  public:
    virtual ~IServedClient() = default;
    // The kind of the current request's style; none without a request or its style.
    [[nodiscard]] virtual std::optional<eStyleType> CurrentRequestStyleType() const = 0;
    // The employee serving this client leaves the salon.
    virtual void OnServingEmployeeDeactivated() = 0;
};

}  // namespace salon::rules::Secondary
