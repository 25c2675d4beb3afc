#pragma once

#include <memory>

#include "modules/queue/QueueController.h"
#include "modules/queue/Secondary/IQueueElement.h"
#include "modules/queue/Secondary/IQueueView.h"
#include "platform/objects/Ref.h"
#include "salon/rules/zones/IZoneQueueConditionsController.h"
#include "salon/rules/zones/VeskoZoneSubController.h"
#include "salon/rules/zones/ZoneTimersSettings.h"

namespace salon::rules {

// One queue of a zone: the module's queue over a view of the zone, emptied one head at a time when its
// condition allows. There is no queue until a view is bound; a new queue starts closed.
class ZoneQueueSubController : public VeskoZoneSubController {
  public:
    using ElementPtr = modules::queue::QueueController::ElementPtr;

    ZoneQueueSubController(VeskoZoneController& zone, ZoneTimersSettings timerSettings,
                           std::shared_ptr<IZoneQueueConditionsController> queueConditions);

    // None: nothing. Otherwise a new queue with the view's capacity and the queue time-out.
    void BindView(const platform::Ref<modules::queue::Secondary::IQueueView>& queueView);
    // Closes and drops the queue.
    void UnbindView();
    [[nodiscard]] bool HasQueue() const { return static_cast<bool>(view_); }

    void Open();
    void Close();
    [[nodiscard]] bool IsOpen() const { return queueController && queueController->IsOpen(); }

    // False without an open queue with room, or when the element is queued already.
    bool TryToEnqueue(const ElementPtr& element);
    // Takes a queued element out and moves the others up.
    void TryToRemove(const ElementPtr& element);
    // Lets the head out when the queue is open, holds someone and the condition allows.
    void TryToDequeue();
    // Waiting times and time-outs of an open queue that holds someone.
    void Tick(float deltaTime);

    [[nodiscard]] const std::shared_ptr<IZoneQueueConditionsController>& QueueConditions() const {
        return queueConditions_;
    }

    // Shared so that the people queued in it can hold it weakly.
    std::shared_ptr<modules::queue::QueueController> queueController;

  private:
    [[nodiscard]] bool IsWorking() const {
        return queueController && queueController->IsOpen() && queueController->QueueCount() > 0;
    }

    ZoneTimersSettings timerSettings_;
    std::shared_ptr<IZoneQueueConditionsController> queueConditions_;
    platform::Ref<modules::queue::Secondary::IQueueView> view_;
};

}  // namespace salon::rules
