#pragma once

namespace modules::zones {
class SlotController;
}

namespace salon::rules {

// What the waiting area queues: a client waiting for a desk place.
class IWaitingAreaQueueElement {
  public:
    virtual ~IWaitingAreaQueueElement() = default;
    [[nodiscard]] virtual float TimeWaiting() const = 0;
    [[nodiscard]] virtual float GetMaxWaitTime() const = 0;
    virtual void AddBonusTimeOut(float bonus) = 0;
    virtual void OnWaitStart() = 0;
    virtual void OnWaitTimeOut() = 0;
    virtual void OnWaitFinished(modules::zones::SlotController& spotFound) = 0;
    virtual void OnWaitForceExit() = 0;
    virtual void Tick(float deltaTime) = 0;
};

}  // namespace salon::rules
