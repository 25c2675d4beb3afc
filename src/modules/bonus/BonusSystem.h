/*
 * Declares the bonus system, which owns the list of live bonuses and the three ports it builds
 * them with. Controllers are shared with the callers of Create, so one can outlive its place in
 * the list.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "modules/bonus/Primary/IBonusSystem.h"
#include "modules/bonus/Secondary/IBonusApplicatorFactory.h"
#include "modules/bonus/Secondary/IBonusEventsListener.h"
#include "modules/bonus/Secondary/IBonusStaticModelsService.h"

namespace modules::bonus {

class BonusSystem : public Primary::IBonusSystem {
  public:
    BonusSystem(std::shared_ptr<Secondary::IBonusStaticModelsService> staticModelsService,
                std::shared_ptr<Secondary::IBonusApplicatorFactory> bonusApplicatorFactory,
                std::shared_ptr<Secondary::IBonusEventsListener> dispatcher);

    // Refers to the live list, not a copy: Create and Remove change it, so do not call them while
    // iterating over it.
    [[nodiscard]] const std::vector<std::shared_ptr<BonusController>>& Bonuses() const override {
        return bonuses_;
    }
    std::shared_ptr<BonusController> Create(
        const std::string& staticId,
        std::shared_ptr<Secondary::IBonusLevelProvider> bonusLevelProvider) override;
    void Remove(const Predicate& predicate) override;
    // Removes every bonus.
    void Dispose();

  private:
    // In order of creation; removal keeps the order of the rest.
    std::vector<std::shared_ptr<BonusController>> bonuses_;
    std::shared_ptr<Secondary::IBonusStaticModelsService> staticModelsService_;
    std::shared_ptr<Secondary::IBonusApplicatorFactory> bonusApplicatorFactory_;
    // Handed to each new controller, which reports to it directly; may be null.
    std::shared_ptr<Secondary::IBonusEventsListener> dispatcher_;
};

}  // namespace modules::bonus
