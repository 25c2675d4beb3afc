#pragma once

#include <functional>
#include <memory>

#include "salon/rules/economy/marketing/Secondary/IMarketingPorts.h"

namespace modules::tutorials::Primary {
class ITutorialsService;
}

namespace salon::game::economy {

// A campaign that starts or ends re-rates client spawning and shows on the HUD's marketing button; a start
// outside a tutorial completes the tutorials whose goals are met, an end refreshes the marketing menu.
class MarketingEventsListenerProxy final : public rules::Secondary::IMarketingEventsListenerProxy {
  public:
    struct Ports {
        std::function<void()> updateSpawnRate;  // the client spawner's
        std::shared_ptr<modules::tutorials::Primary::ITutorialsService> tutorials;
        // The screens, each skipped while empty until the UI is in the build: the HUD marketing button's
        // active-campaign icon and the marketing menu's investment and watch-ad buttons.
        std::function<void(bool active)> setCampaignActivation;
        std::function<void()> refreshMarketingMenuButtons;
    };

    explicit MarketingEventsListenerProxy(Ports ports) : ports_(std::move(ports)) {}

    void OnCampaignLaunched() override;
    void OnCampaignFinished() override;

  private:
    Ports ports_;
};

}  // namespace salon::game::economy
