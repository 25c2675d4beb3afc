#pragma once

#include <string>

#include "modules/cards/CardPackOpeningResult.h"
#include "platform/routines/Task.h"

namespace modules::cards::Secondary {

class ICardPacksOpenerService {
  public:
    virtual ~ICardPacksOpenerService() = default;
    // Awaitable; the task ends with the opening's result, a failed spin included.
    [[nodiscard]] virtual platform::Task<CardPackOpeningResult> OpenCardPack(const std::string& packId) = 0;
};

}  // namespace modules::cards::Secondary
