#pragma once

#include <memory>

namespace modules::zones {
class SlotController;
}

namespace salon::rules {

// What the waiting area queues: a client waiting for a free attending place.
class IWaitingAreaQueueElement {
  public:
    virtual ~IWaitingAreaQueueElement() = default;
    // Seconds since the wait started.
    [[nodiscard]] virtual float TimeWaiting() const = 0;
    [[nodiscard]] virtual float GetMaxWaitTime() const = 0;
    virtual void AddBonusTimeOut(float bonus) = 0;
    virtual void OnWaitStart() = 0;
    virtual void OnWaitTimeOut() = 0;
    // The spot is an attending slot owned by a reception zone.
    virtual void OnWaitFinished(const std::shared_ptr<modules::zones::SlotController>& spotFound) = 0;
    virtual void OnWaitForceExit() = 0;
    virtual void Tick(float deltaTime) = 0;
};

}  // namespace salon::rules
