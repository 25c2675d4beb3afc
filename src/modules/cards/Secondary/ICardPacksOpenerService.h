#pragma once

#include <string>

#include "modules/cards/CardPackOpening.h"

namespace modules::cards::Secondary {

class ICardPacksOpenerService {
  public:
    virtual ~ICardPacksOpenerService() = default;
    [[nodiscard]] virtual CardPackOpening OpenCardPack(const std::string& packId) = 0;
};

}  // namespace modules::cards::Secondary
