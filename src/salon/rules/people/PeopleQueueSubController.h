#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "modules/queue/Secondary/IQueueElement.h"

namespace platform {
class DiContainer;
}
namespace modules::people {
class PeopleController;
}
namespace modules::queue {
class QueueController;
}

namespace salon::rules {

class IBonusService;
class VeskoPeopleController;
struct ZoneTimersSettings;

// A person's place in a reception queue. A person waiting in a waiting room keeps its seat when the line
// moves and waits longer by the waiting-area bonus of its work area.
class PeopleQueueSubController : public modules::queue::Secondary::IQueueElement,
                                 public std::enable_shared_from_this<PeopleQueueSubController> {
  public:
    static constexpr std::string_view QUEUE_NEW_QUEUE_POSITION = "QUEUE_POSITION";
    static constexpr std::string_view QUEUE_CLOSE = "QUEUE_CLOSE";
    static constexpr std::string_view FINISH_QUEUE = "QUEUE_FINISH";
    static constexpr std::string_view QUEUE_TIMEOUT = "QUEUE_TIMEOUT";

    explicit PeopleQueueSubController(VeskoPeopleController& people);

    // Optional: the zone timers and the bonus service.
    void Inject(platform::DiContainer& container);

    [[nodiscard]] bool HasCustomTimeOut() const override;
    void OnAssignQueuePosition(platform::Vector3 worldPoint) override;
    void OnFinishQueue() override;
    void OnCloseQueue() override;
    void OnQueueWaitTimeOut() override;
    // waitBaseTime x bonusTimeOut, stretched by the waiting-area bonus while in a waiting room.
    [[nodiscard]] float GetCustomTimeOut() const override;

    void Initialize();
    void Dispose();
    void AssignQueue(const std::shared_ptr<modules::queue::QueueController>& queue);
    // Forgets the queue without telling the machine.
    void UnassignQueue();
    // Replaces the factor: 1 + bonus.
    void AddBonusTimeOut(float bonus) { bonusTimeOut = 1 + bonus; }
    void ResetBonusTimeOut() { bonusTimeOut = 1; }

    [[nodiscard]] bool IsInWaitingRoom() const;
    // Seconds waited in the current queue; 0 outside a queue.
    [[nodiscard]] float TimeInQueue() const;
    [[nodiscard]] bool IsInQueue() const { return isInQueue_; }
    // Real seconds since start when the person joined its queue.
    [[nodiscard]] float EnterQueueTime() const { return enterQueueTime_; }
    [[nodiscard]] std::shared_ptr<modules::queue::QueueController> CurrentQueue() const {
        return currentQueue_.lock();
    }

    std::shared_ptr<const ZoneTimersSettings> timersSettings;
    std::shared_ptr<const IBonusService> bonusService;
    float bonusTimeOut = 1;
    std::vector<std::string> waitingAreaIds;

  private:
    [[nodiscard]] std::shared_ptr<VeskoPeopleController> People() const;
    void SendEvent(std::string_view eventName) const;
    void ForgetQueue();

    std::weak_ptr<modules::people::PeopleController> people_;
    std::weak_ptr<modules::queue::QueueController> currentQueue_;
    bool isInQueue_ = false;
    float enterQueueTime_ = 0;
};

}  // namespace salon::rules
