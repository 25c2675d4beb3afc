#pragma once

#include <functional>
#include <string>

#include "platform/values/Vector.h"
#include "salon/rules/currency/eCurrencyConcept.h"

namespace salon::game::root {

// Money and gems fly from where they were won to the header's counters; money is credited when its
// flight arrives. Origins are world points or points on the interface canvas (relative to its centre).
class IResourcesEffectsService {
  public:
    using Callback = std::function<void()>;

    virtual ~IResourcesEffectsService() = default;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual void AddMoneyAnimated(double amount, platform::Vector3 worldOrigin, const std::string& itemType,
                                  rules::eCurrencyConcept currencyConcept, Callback callback) = 0;
    virtual void AddMoneyAnimated(double amount, platform::Vector2 canvasOrigin, const std::string& itemType,
                                  rules::eCurrencyConcept currencyConcept, Callback callback) = 0;
    virtual void RefreshGemsAnimated(platform::Vector3 worldOrigin) = 0;
    virtual void RefreshGemsAnimated(platform::Vector2 canvasOrigin) = 0;
    virtual void ShowMoneyExplosion() = 0;
    virtual void ShowGemsExplosion() = 0;
};

}  // namespace salon::game::root
