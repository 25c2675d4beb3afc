#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "modules/cards/CardModel.h"

namespace modules::cards {

// What a card-pack opening gave, for the result screen: one slot per prize (empty for a prize naming an
// unknown card) and, per prized card, its fragments and extras.
class CardPackOpeningResult {
  public:
    // Nothing opened yet (what an opening's task holds until it ends).
    CardPackOpeningResult() = default;
    CardPackOpeningResult(std::string packId, std::vector<std::shared_ptr<CardModel>> prizedCards)
        : cardPackId(std::move(packId)), success(true), cards(std::move(prizedCards)) {}
    CardPackOpeningResult(std::string packId, int error)
        : cardPackId(std::move(packId)), success(false), errorCode(error) {}

    std::string cardPackId;
    bool success = false;
    int errorCode = 0;
    std::vector<std::shared_ptr<CardModel>> cards;
    std::map<std::string, int> cardFragments;
    std::map<std::string, int> extraValue;
    std::map<std::string, int> extraGems;

    void AddFragments(const std::string& cardId, int amount) { cardFragments[cardId] += amount; }
    void AddExtraValue(const std::string& cardId, int value) { extraValue[cardId] += value; }
    void AddExtraGems(const std::string& cardId, int value) { extraGems[cardId] += value; }
};

}  // namespace modules::cards
