#pragma once

#include <memory>
#include <string>
#include <vector>

#include "salon/rules/offers/boosters/VideoBoosterController.h"

namespace salon::rules {

class IVideoBoosterSystem {
  public:
    using Controllers = std::vector<std::shared_ptr<VideoBoosterController>>;

    virtual ~IVideoBoosterSystem() = default;
    // In creation order.
    [[nodiscard]] virtual const Controllers& VideoBoosterControllers() const = 0;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    // Ticks every booster, then dismisses those that could never show.
    virtual void Tick(float deltaTime) = 0;
    // None when the record is unknown, has no reward tiers, or no booster handles its type.
    virtual std::shared_ptr<VideoBoosterController> CreateVideoBooster(const std::string& staticModelId) = 0;
    virtual void RemoveVideoBooster(const std::shared_ptr<VideoBoosterController>& controller) = 0;
};

}  // namespace salon::rules
