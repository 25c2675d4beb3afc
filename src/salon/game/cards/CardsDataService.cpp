/*
 * Joins the static cards table with the player's card records, both looked up by card id. Reading
 * a player record can add one to the player state, while a static lookup changes nothing.
 */
#include "salon/game/cards/CardsDataService.h"

#include "platform/log/Log.h"
#include "salon/game/root/VeskoGameDynamicModel.h"
#include "salon/game/root/VeskoGameStaticModel.h"

namespace salon::game::cards {

std::vector<std::string> CardsDataService::CardIds() const {
    std::vector<std::string> ids;
    if (!staticModel_) return ids;
    ids.reserve(staticModel_->cards.size());
    for (const auto& [id, card] : staticModel_->cards) ids.push_back(id);
    return ids;
}

std::shared_ptr<const modules::cards::CardDynamicModel> CardsDataService::FindCardDynamicModel(
    const std::string& cardId) const {
    if (!dynamicModel_) {
        platform::Log::Error("#Cards# No player state; card " + cardId + " reads level 0");
        return nullptr;
    }
    // Indexing adds an empty slot for an unknown id, which the next lines fill at once; a slot
    // that already held null is filled the same way. The method can be const because the change is
    // in the shared player state.
    auto& record = dynamicModel_->cards[cardId];
    if (!record) {
        record = std::make_shared<modules::cards::CardDynamicModel>();
        record->id = cardId;
        record->templateId = cardId;
    }
    return record;
}

std::shared_ptr<const modules::cards::CardStaticModel> CardsDataService::FindCardStaticModel(
    const std::string& cardId) const {
    return staticModel_ ? staticModel_->GetCard(cardId) : nullptr;
}

}  // namespace salon::game::cards
