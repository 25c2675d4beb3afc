/*
 * Declares the booster system and the ports it is built from. Creation needs both factories and
 * the record service, and returns null when one of them is missing.
 */
#pragma once

#include <memory>

#include "salon/rules/offers/boosters/IVideoBoosterSystem.h"

namespace salon::rules {

struct VideoBoosterSystemPorts {
    std::shared_ptr<Secondary::IVideoBoosterControllerFactory> controllerFactory;
    std::shared_ptr<Secondary::IVideoBoosterModelFactory> modelFactory;
    std::shared_ptr<Secondary::IVideoBoosterViewProvider> viewProvider;  // may be missing
    std::shared_ptr<Secondary::IVideoBoosterStaticModelsService> staticModels;
};

class VideoBoosterSystem : public IVideoBoosterSystem {
  public:
    explicit VideoBoosterSystem(VideoBoosterSystemPorts ports) : ports_(std::move(ports)) {}

    // Refers to the live list, which creating or removing a booster changes; a caller that may do
    // so while looping should loop over a copy.
    [[nodiscard]] const Controllers& VideoBoosterControllers() const override { return controllers_; }
    void Initialize() override;
    void Dispose() override;
    void Tick(float deltaTime) override;
    std::shared_ptr<VideoBoosterController> CreateVideoBooster(const std::string& staticModelId) override;
    void RemoveVideoBooster(const std::shared_ptr<VideoBoosterController>& controller) override;

  private:
    VideoBoosterSystemPorts ports_;
    Controllers controllers_;
    // Filled and emptied within one Tick, so it holds nothing between ticks.
    Controllers boostersToDismiss_;
};

}  // namespace salon::rules
