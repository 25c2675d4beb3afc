/*
 * Receives the stages of preparing a card pack opening: the start carries the pack id, while the
 * finish and the failure each carry a CardPackOpeningResult.
 */
#pragma once

#include <string>

#include "modules/cards/CardPackOpeningResult.h"

namespace modules::cards::Secondary {

class ICardsEventsListener {
  public:
    virtual ~ICardsEventsListener() = default;
    virtual void OnCardPackOpeningPreparationStarted(const std::string& cardPackId) = 0;
    virtual void OnCardPackOpeningPreparationFinished(const CardPackOpeningResult& result) = 0;
    virtual void OnCardPackOpeningPreparationFailed(const CardPackOpeningResult& result) = 0;
};

}  // namespace modules::cards::Secondary
