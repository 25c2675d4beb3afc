#pragma once

#include <memory>

#include "salon/rules/clients/IWaitingAreaQueueElement.h"

namespace salon::rules::Secondary {

// The waiting area's one first-come queue over every work area; implemented by the game.
class IWaitingAreaService {
  public:
    virtual ~IWaitingAreaService() = default;
    [[nodiscard]] virtual bool IsThereAnyElementWaiting() const = 0;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    // Queues the element once; its wait restarts on every call.
    virtual void AddElementToQueue(const std::shared_ptr<IWaitingAreaQueueElement>& element) = 0;
    // Ticks every element, sends away the ones out of patience, then hands the first one a free attending
    // place of a reception zone when there is one.
    virtual void Tick(float deltaTime) = 0;
    // Empties the queue without telling the elements.
    virtual void RemoveAllElementsFromQueue() = 0;
};

}  // namespace salon::rules::Secondary
