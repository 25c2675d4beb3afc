/*
 * Passes a campaign's start and end on through the ports, skipping the empty ones. In both cases
 * the spawn rate is updated before the screens.
 */
#include "salon/game/economy/MarketingEventsListenerProxy.h"

#include "modules/tutorials/Primary/ITutorialsService.h"

namespace salon::game::economy {

void MarketingEventsListenerProxy::OnCampaignLaunched() {
    if (ports_.updateSpawnRate) ports_.updateSpawnRate();
    if (ports_.setCampaignActivation) ports_.setCampaignActivation(true);
    // While a tutorial is running, a launch leaves the completion of tutorials alone.
    if (ports_.tutorials && !ports_.tutorials->IsAnyTutorialRunning())
        ports_.tutorials->CompleteCompletedTutorials();
}

void MarketingEventsListenerProxy::OnCampaignFinished() {
    if (ports_.updateSpawnRate) ports_.updateSpawnRate();
    if (ports_.setCampaignActivation) ports_.setCampaignActivation(false);
    if (ports_.refreshMarketingMenuButtons) ports_.refreshMarketingMenuButtons();
}

}  // namespace salon::game::economy
