#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "modules/bonus/BonusController.h"
#include "modules/bonus/Secondary/IBonusLevelProvider.h"

namespace modules::bonus::Primary {

// The live bonuses: created from definitions, applied by their owners, removed by predicate.
class IBonusSystem {
  public:
    using Predicate = std::function<bool(const BonusController&)>;

    virtual ~IBonusSystem() = default;
    [[nodiscard]] virtual const std::vector<std::shared_ptr<BonusController>>& Bonuses() const = 0;
    // A new bonus, listed but not applied; null when no definition has that id.
    virtual std::shared_ptr<BonusController> Create(
        const std::string& staticId, std::shared_ptr<Secondary::IBonusLevelProvider> bonusLevelProvider) = 0;
    // Takes every accepted bonus out of effect, then out of the list.
    virtual void Remove(const Predicate& predicate) = 0;
};

}  // namespace modules::bonus::Primary
