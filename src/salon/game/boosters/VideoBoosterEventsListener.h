#pragma once

#include <functional>
#include <memory>

#include "salon/rules/offers/boosters/Secondary/IVideoBoosterPorts.h"

namespace salon::rules {
class IVideoBoosterSystem;
}

namespace salon::game::boosters {

class IBoosterScreens;
class VeskoBoosterAnalyticsService;
class VeskoVideoBoosterService;

// Links the boosters to the screens and analytics: an available booster goes to the HUD's tab, a claimed
// one to the popup and to analytics, and each claimed or dismissed booster is replaced.
class VideoBoosterEventsListener final : public rules::Secondary::IVideoBoosterEventsListener {
  public:
    struct Ports {
        // Looked up per event: the screens are bound after the game, the service holds the system that
        // holds this listener.
        std::function<std::shared_ptr<IBoosterScreens>()> screens;
        std::function<std::shared_ptr<VeskoVideoBoosterService>()> boosterService;
        std::function<std::shared_ptr<rules::IVideoBoosterSystem>()> boosterSystem;
        std::shared_ptr<VeskoBoosterAnalyticsService> analytics;
    };

    explicit VideoBoosterEventsListener(Ports ports) : ports_(std::move(ports)) {}

    void OnVideoBoosterAvailable(rules::VideoBoosterController& booster) override;
    void OnVideoBoosterClaimed(rules::VideoBoosterController& booster) override;
    void OnVideoBoosterDismissed(rules::VideoBoosterController& booster) override;

  private:
    [[nodiscard]] std::shared_ptr<rules::VideoBoosterController> Live(
        const rules::VideoBoosterController& booster) const;
    void Replace(rules::VideoBoosterController& booster) const;

    Ports ports_;
};

}  // namespace salon::game::boosters
