#pragma once

#include <memory>

#include "modules/away/Secondary/IAwaySimulationResult.h"

namespace modules::away::Secondary {

class IAwaySimulatorService {
  public:
    virtual ~IAwaySimulatorService() = default;
    // A result describing `seconds` of play; the caller owns it.
    [[nodiscard]] virtual std::shared_ptr<IAwaySimulationResult> SimulateGame(int seconds) = 0;
};

}  // namespace modules::away::Secondary
