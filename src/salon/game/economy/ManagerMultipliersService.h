#pragma once

#include <memory>

#include "salon/rules/managers/VeskoManagerMultipliersService.h"

namespace salon::game::economy {

// The managers' multipliers the client wallet reads: only the best hired manager of a type counts.
class ManagerMultipliersService final : public rules::VeskoManagerMultipliersService {
  public:
    static constexpr const char* REPUTATION_TYPE = "Reputation";

    using rules::VeskoManagerMultipliersService::VeskoManagerMultipliersService;
};

}  // namespace salon::game::economy
