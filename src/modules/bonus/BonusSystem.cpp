/*
 * Creates bonuses from static definitions, keeps them in a list and removes them by predicate. The
 * definition goes to the applicator factory and then into the model; applying is left to whoever
 * receives the controller.
 */
#include "modules/bonus/BonusSystem.h"

#include <algorithm>
#include <utility>

namespace modules::bonus {

BonusSystem::BonusSystem(std::shared_ptr<Secondary::IBonusStaticModelsService> staticModelsService,
                         std::shared_ptr<Secondary::IBonusApplicatorFactory> bonusApplicatorFactory,
                         std::shared_ptr<Secondary::IBonusEventsListener> dispatcher)
    : staticModelsService_(std::move(staticModelsService)),
      bonusApplicatorFactory_(std::move(bonusApplicatorFactory)),
      dispatcher_(std::move(dispatcher)) {}

std::shared_ptr<BonusController> BonusSystem::Create(
    const std::string& staticId, std::shared_ptr<Secondary::IBonusLevelProvider> bonusLevelProvider) {
    auto definition = staticModelsService_ ? staticModelsService_->GetStaticModel(staticId) : nullptr;
    // An unknown id stops here, before the factory is asked and with the list unchanged.
    if (!definition) return nullptr;
    // A null applicator does not stop creation: the bonus is listed, and applying it only reaches
    // the listener.
    auto applicator = bonusApplicatorFactory_ ? bonusApplicatorFactory_->Create(*definition) : nullptr;
    auto bonus = std::make_shared<BonusController>(
        std::make_unique<BonusModel>(std::move(definition), std::move(bonusLevelProvider)),
        std::move(applicator), dispatcher_);
    // Nothing looks for duplicates, so creating the same id twice lists two independent bonuses.
    bonuses_.push_back(bonus);
    return bonus;
}

void BonusSystem::Remove(const Predicate& predicate) {
    // Holds shared ownership, which keeps the chosen bonuses alive through both passes. The
    // predicate is asked once per bonus, here, and the erase goes by pointer instead.
    std::vector<std::shared_ptr<BonusController>> removed;
    for (const auto& bonus : bonuses_) {
        if (predicate(*bonus)) removed.push_back(bonus);
    }
    // Every applicator hears Remove before any bonus leaves the list.
    for (const auto& bonus : removed) bonus->Remove();
    std::erase_if(bonuses_,
                  [&](const auto& bonus) { return std::ranges::find(removed, bonus) != removed.end(); });
}

// Has to be called explicitly: no destructor does it, and dropping the list alone would not tell
// the applicators.
void BonusSystem::Dispose() {
    Remove([](const BonusController&) { return true; });
}

}  // namespace modules::bonus
