#pragma once

#include <functional>
#include <memory>

#include "salon/rules/clients/IWaitingAreaQueueElement.h"

namespace platform {
class DiContainer;
}
namespace modules::zones::Primary {
class IZonesSystem;
}

namespace salon::rules {

class ClientController;
class IBonusService;
struct ZoneTimersSettings;
namespace Secondary {
class IWaitingAreaService;
}

// A client's wait in the waiting area (or at the tavern counter): its patience, the tavern money it earns
// while it waits on the coffee side, and the hand-over to a free attending place.
class ClientWaitingSubController : public IWaitingAreaQueueElement {
  public:
    using Factory = std::function<std::shared_ptr<ClientWaitingSubController>(ClientController&)>;

    explicit ClientWaitingSubController(ClientController& client);
    // The zone timers, the bonus service, the zones system and the waiting area, each optional.
    void Inject(platform::DiContainer& container);

    void Initialize() { ResetBonusTimeOut(); }
    void Dispose() {}
    void ResetBonusTimeOut() { bonusTimeOut = 1; }

    [[nodiscard]] float TimeWaiting() const override { return timeWaiting_; }
    // (waiting-area bonus + 1) x waitBaseTime x time-out factor.
    [[nodiscard]] float GetMaxWaitTime() const override;
    // Replaces the factor: 1 + bonus.
    void AddBonusTimeOut(float bonus) override { bonusTimeOut = 1 + bonus; }
    void OnWaitStart() override;
    void OnWaitTimeOut() override;
    void OnWaitFinished(const std::shared_ptr<modules::zones::SlotController>& spotFound) override;
    void OnWaitForceExit() override {}
    void Tick(float deltaTime) override;

    std::shared_ptr<const ZoneTimersSettings> timersSettings;
    std::shared_ptr<const IBonusService> bonusService;
    std::shared_ptr<modules::zones::Primary::IZonesSystem> zonesSystem;
    std::shared_ptr<Secondary::IWaitingAreaService> waitingAreaService;
    float bonusTimeOut = 1;

  private:
    // At most one tavern tick a frame, however long the frame.
    void TryTavernTick();

    std::weak_ptr<ClientController> client_;
    float timeWaiting_ = 0;
    float lastTimeTickGenerated_ = 0;
    float bonusWaitingAreaTimeBonus_ = 0;
};

}  // namespace salon::rules
