#include "salon/game/economy/MarketingEventsListenerProxy.h"

#include "modules/tutorials/Primary/ITutorialsService.h"

namespace salon::game::economy {

void MarketingEventsListenerProxy::OnCampaignLaunched() {
    if (_ports.updateSpawnRate) _ports.updateSpawnRate();
    if (_ports.setCampaignActivation) _ports.setCampaignActivation(true);
    if (_ports.tutorials && !_ports.tutorials->IsAnyTutorialRunning())
        _ports.tutorials->CompleteCompletedTutorials();
}

void MarketingEventsListenerProxy::OnCampaignFinished() {
    if (_ports.updateSpawnRate) _ports.updateSpawnRate();
    if (_ports.setCampaignActivation) _ports.setCampaignActivation(false);
    if (_ports.refreshMarketingMenuButtons) _ports.refreshMarketingMenuButtons();
}

}  // namespace salon::game::economy
