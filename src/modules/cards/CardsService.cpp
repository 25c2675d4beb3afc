/*
 * Keeps the registry of cards, each a model paired with the bonus it drives. Initialize builds a
 * controller for each listed id from its static definition, and RefreshCardData then copies the
 * player's level and fragments into the model. Refreshing changes the models in place, so
 * controllers handed out by Find see the new values. Opening packs is passed on to the opener
 * service.
 */
#include "modules/cards/CardsService.h"

#include <utility>

#include "platform/log/Log.h"

namespace modules::cards {

using platform::Log;

CardsService::CardsService(std::shared_ptr<bonus::Primary::IBonusSystem> bonusSystem,
                           std::shared_ptr<Secondary::ICardsDataService> dataService,
                           std::shared_ptr<Secondary::ICardPacksOpenerService> openerService,
                           std::shared_ptr<Secondary::ICardModelFactory> modelFactory)
    : bonusSystem_(std::move(bonusSystem)),
      dataService_(std::move(dataService)),
      openerService_(std::move(openerService)),
      modelFactory_(std::move(modelFactory)) {}

void CardsService::Initialize() {
    if (!dataService_) return;
    for (const auto& id : dataService_->CardIds()) {
        if (cards_.count(id) != 0) {
            Log::Error("#Cards# Card " + id + " is listed twice; the first one is kept.");
            continue;
        }
        // A card that could not be built is left out and the rest still load.
        if (auto controller = CreateCard(id)) cards_.emplace(id, std::move(controller));
    }
    RefreshCards();
}

void CardsService::Dispose() { cards_.clear(); }

void CardsService::RefreshCards() {
    for (const auto& [id, controller] : cards_) RefreshCardData(*controller);
}

std::shared_ptr<CardController> CardsService::Find(const std::string& id) const {
    const auto found = cards_.find(id);
    return found == cards_.end() ? nullptr : found->second;
}

std::vector<std::shared_ptr<CardController>> CardsService::Find(const Filter& filter) const {
    std::vector<std::shared_ptr<CardController>> found;
    for (const auto& [id, controller] : cards_) {
        // An empty filter matches every card; calling it without this test would throw.
        if (!filter || filter(*controller)) found.push_back(controller);
    }
    return found;
}

platform::Task<CardPackOpeningResult> CardsService::OpenCardsPackAsync(const std::string& cardPackId) {
    if (openerService_) return openerService_->OpenCardPack(cardPackId);
    Log::Error("#Cards# No card-pack opener; " + cardPackId + " is not opened.");
    return platform::FailedTask<CardPackOpeningResult>("no card-pack opener");
}

std::shared_ptr<CardController> CardsService::CreateCard(const std::string& id) {
    // Relies on Initialize having checked the data service before it calls this.
    const auto definition = dataService_->FindCardStaticModel(id);
    if (!definition) {
        Log::Error("#Cards# Card " + id + " has no definition; it is left out.");
        return nullptr;
    }
    auto model = modelFactory_ ? modelFactory_->Create(definition) : std::make_shared<CardModel>(definition);
    if (!model) {
        Log::Error("#Cards# The card factory made no model for " + id + "; it is left out.");
        return nullptr;
    }
    // The bonus gets the same model object that the controller will own, as its level provider, so
    // it has to be created before the model is moved away below.
    auto bonus = bonusSystem_ ? bonusSystem_->Create(definition->bonusId, model) : nullptr;
    auto controller = std::make_shared<CardController>(std::move(model), std::move(bonus));
    RefreshCardData(*controller);
    Log::Info("#Cards# Created card " + id);
    return controller;
}

void CardsService::RefreshCardData(CardController& controller) {
    CardModel& model = *controller.Model;
    const auto state = dataService_ ? dataService_->FindCardDynamicModel(model.id) : nullptr;
    if (!state) {
        // A card without player state goes back to zero, which also clears values from an earlier
        // refresh; its bonus is not applied.
        model.level = 0;
        model.fragments = 0;
        return;
    }
    model.level = state->level;
    model.fragments = state->tokens;
    // Applied after the level is stored, because the bonus takes its level from this model. Level
    // 0 counts as not owned here and applies nothing.
    if (model.level > 0 && controller.Bonus) controller.Bonus->Apply();
}

}  // namespace modules::cards
