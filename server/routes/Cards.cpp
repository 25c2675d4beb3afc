/*
 * Turns granted fragments into card levels in the store and writes the stored cards into a reply,
 * so a grant has to run before the write that should show it.
 */
#include "server/routes/Cards.h"

#include <limits>

namespace server::routes {

void GrantCardFragments(RouteContext& context, const std::string& userId, const std::string& cardId,
                        std::int64_t fragments) {
    const auto& cards = context.document.Tables().cards;
    const auto definition = cards.find(cardId);
    if (definition == cards.end() || fragments <= 0) return;
    // A user's first fragments for a card start it at level 0 with no tokens.
    auto card = context.store.FindCard(userId, cardId).value_or(storage::CardRow{cardId, 0, 0});
    card.tokens =
        std::min(card.tokens + fragments, static_cast<std::int64_t>(std::numeric_limits<int>::max()));
    // With 50 tokens and costs of 10, 30 and 60 for the next levels, the card gains two levels and
    // keeps 10. At the highest level tokens pile up unspent.
    while (card.level < definition->second.max_level) {
        const int cost = definition->second.FragmentsForLevel(static_cast<int>(card.level));
        // A level that costs nothing would level forever: it is not given for free.
        if (cost <= 0 || card.tokens < cost) break;
        card.tokens -= cost;
        ++card.level;
    }
    context.store.PutCard(userId, card);
}

void WriteCards(RouteContext& context, const std::string& userId, core::json::Json& dynamicData) {
    core::json::Json cards = core::json::Json::object();
    for (const auto& card : context.store.Cards(userId)) {
        cards[card.cardId] = {
            {"id", card.cardId}, {"templateId", card.cardId}, {"level", card.level}, {"tokens", card.tokens}};
    }
    dynamicData["premiumResearches"] = std::move(cards);
}

}  // namespace server::routes
