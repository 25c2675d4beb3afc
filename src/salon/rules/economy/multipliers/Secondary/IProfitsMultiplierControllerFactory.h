/*
 * Lets the multiplier system create controllers from a model alone, without knowing the clock and
 * the listener they are wired to.
 */
#pragma once

#include <memory>

#include "salon/rules/economy/multipliers/ProfitsMultiplierModel.h"

namespace salon::rules {
class ProfitsMultiplierController;
}

namespace salon::rules::Secondary {

class IProfitsMultiplierControllerFactory {
  public:
    virtual ~IProfitsMultiplierControllerFactory() = default;
    // The system skips a null result, so that multiplier is left out.
    [[nodiscard]] virtual std::shared_ptr<ProfitsMultiplierController> Create(
        std::shared_ptr<ProfitsMultiplierModel> model) = 0;
};

}  // namespace salon::rules::Secondary
